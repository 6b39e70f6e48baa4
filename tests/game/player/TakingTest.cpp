#include "game/ui/effects/StressReceiver.h"
#include "platform/character/locomotion/CharacterLocomotion.h"
#include "platform/inventory/PickupAbility.h"
#include "platform/physics/Collider.h"
#include "platform/physics/RigidBody.h"
#include "platform/scene/Pool.h"
#include "support/GameTest.h"

namespace hm {
namespace {

/// The human body in the town, and an item put before it where the test says.
class TakingTest : public GameTest {
protected:
    static CharacterLocomotion& Body() { return Get<CharacterLocomotion>("Human"); }
    static SceneObject& Camera() { return Object("Main Camera"); }

    /// `ahead` metres in front of the feet, `up` above them, still.
    static SceneObject& Put(std::string_view pickup, float ahead, float up) {
        const SceneObject& human = Object("Human");
        const Vec3 at = human.Position() + Flat(human.Forward()) * ahead + kUp * up;
        SceneObject& item = *Pool::Take(Template::Find(pickup), at, kNoRotation);
        item.Get<RigidBody>()->SetKinematic(true);
        return item;
    }
    static Vec3 Middle(const SceneObject& item) { return item.Get<Collider>()->WorldBounds().Center(); }

    /// Turns the look until the middle of the screen lies on `point`, as the player's mouse would.
    void Aim(Vec3 point) {
        for (int turn = 0; turn < 6; ++turn) {
            RunFor(0.05f);
            const Vec3 want = normalize(point - Camera().Position());
            const Vec3 have = Camera().Forward();
            const float pitch = glm::degrees(std::asin(-want.y) - std::asin(-have.y));
            Body().TurnLook({DeltaAngle(YawOf(have), YawOf(want)), -pitch});
        }
        RunFor(0.05f);
    }
    /// How far off the middle of the screen the point lies, in degrees.
    static float OffCentre(Vec3 point) {
        return AngleBetween(Camera().Forward(), point - Camera().Position());
    }
    static SceneObject* Offered() { return Get<PickupAbility>("Human").DetectedObject(); }
};

TEST_F(TakingTest, WhatTheCrosshairLiesOnIsOffered) {
    Enter();
    RunFor(1);
    struct Case {
        float ahead, up;
    };
    for (const Case place : {Case{0.35f, 0}, Case{0.45f, 0}, Case{0.5f, 0}, Case{0.8f, 0}, Case{1.2f, 0},
                             Case{1.8f, 0}, Case{1, 0.9f}, Case{1.5f, 1.5f}, Case{1.2f, 2.2f}}) {
        SCOPED_TRACE(testing::Message() << place.ahead << " m ahead, " << place.up << " m up");
        SceneObject& key = Put("House Key pickup", place.ahead, place.up);
        Aim(Middle(key));
        EXPECT_LT(OffCentre(Middle(key)), 1.0f) << "the view cannot turn to it";
        EXPECT_EQ(Offered(), &key);
        Destroy(key);
    }
}

TEST_F(TakingTest, AShakenViewOffersWhatTheCrosshairShows) {
    Enter();
    RunFor(1);
    SceneObject& key = Put("House Key pickup", 1.2f, 0);
    Aim(Middle(key));
    Get<StressReceiver>("Main Camera").InduceStress(0.4f);
    int offered = 0;
    for (int frame = 0; frame < 12; ++frame) {
        // Where the frame drawn last has its crosshair, the key lies when the next one looks for a pickup.
        const Vec3 crosshair = Camera().Position() + Camera().Forward() * 1.6f;
        key.SetPosition(key.Position() + crosshair - Middle(key));
        RunFor(0.05f);
        offered += Offered() == &key;
    }
    EXPECT_EQ(offered, 12);
}

}  // namespace
}  // namespace hm
