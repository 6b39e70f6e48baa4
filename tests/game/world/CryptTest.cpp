#include <algorithm>
#include <cmath>
#include <numbers>

#include "platform/character/locomotion/CharacterLocomotion.h"
#include "platform/geometry/Model.h"
#include "platform/inventory/ItemPickup.h"
#include "platform/inventory/PickupAbility.h"
#include "platform/physics/Colliders.h"
#include "platform/physics/Physics.h"
#include "platform/physics/RigidBody.h"
#include "platform/render/MeshRenderer.h"
#include "platform/scene/Pool.h"
#include "platform/scene/Template.h"
#include "support/GameTest.h"

namespace hm {
namespace {

/// Apart enough that apples dropped together do not roll into one another.
constexpr float kDropSpacing = 1.1f;
constexpr float kGrid = 0.25f;
constexpr float kSettleSeconds = 3;
/// The crypt's floor is the only surface the player stands on in there.
constexpr float kHighestFloor = 0.45f;
/// What stops an apple or the player, unseen walls too.
constexpr LayerMask kSolid = LayerMask::All();
/// An apple passes where a ball of this size does.
constexpr float kAppleRadius = 0.05f;

/// The player, standing at each place of the crypt from which the apple could be seen, looks at it.
class CryptTest : public GameTest {
protected:
    static CharacterLocomotion& Body() { return Get<CharacterLocomotion>("Human"); }

    /// Whether the human's capsule fits at `place`, on the crypt's floor.
    static bool Fits(const SceneObject& human, Vec3 place) {
        std::vector<Touch> touches;
        Body().SetPositionAndRotation(place + kUp * 0.02f, kNoRotation);
        Use<Physics>().Overlap(*human.Get<CapsuleCollider>(), {.layers = kSolid, .except = &human}, touches);
        return std::ranges::none_of(touches, [](const Touch& touch) { return touch.depth > 0.01f; });
    }

    /// The floor below a point, if the player can stand on it.
    static std::optional<Vec3> FloorAt(float x, float z, const SceneObject* except = nullptr) {
        const auto floor =
            Use<Physics>().Raycast({x, 2.4f, z}, -kUp, 3, {.layers = kSolid, .except = except});
        if (!floor || floor->point.y > kHighestFloor) return std::nullopt;
        return floor->point;
    }

    /// The eyes of the player standing anywhere in the zone.
    static std::vector<Vec3> Eyes(const Bounds& zone) {
        const SceneObject& human = Object("Human");
        std::vector<Vec3> eyes;
        for (float x = zone.min.x; x < zone.max.x; x += 2 * kGrid) {
            for (float z = zone.min.z; z < zone.max.z; z += 2 * kGrid) {
                const auto floor = FloorAt(x, z);
                if (floor && Fits(human, *floor)) eyes.push_back(Body().Eye());
            }
        }
        return eyes;
    }

    /// Every surface that faces up inside the zone and that the player can see, so that an apple can be put
    /// there; found by casting down through one surface after another.
    static std::vector<Vec3> SurfacesIn(const Bounds& zone) {
        const std::vector<Vec3> eyes = Eyes(zone);
        Physics& physics = Use<Physics>();
        const auto seen = [&](Vec3 point) {
            return std::ranges::any_of(eyes, [&](Vec3 eye) {
                return !physics.SphereCast(eye, kAppleRadius, Direction(point - eye), distance(eye, point),
                                           {.layers = kSolid, .except = &Object("Human")});
            });
        };
        std::vector<Vec3> surfaces;
        for (float x = zone.min.x + kGrid / 2; x < zone.max.x; x += kGrid) {
            for (float z = zone.min.z + kGrid / 2; z < zone.max.z; z += kGrid) {
                float from = zone.max.y;
                while (from > zone.min.y - 0.5f) {
                    const auto hit =
                        physics.Raycast({x, from, z}, -kUp, from - zone.min.y + 0.5f, {.layers = kSolid});
                    if (!hit) break;
                    if (hit->normal.y > 0.7f && seen(hit->point + kUp * (kAppleRadius + 0.01f)))
                        surfaces.push_back(hit->point);
                    from = hit->point.y - 0.06f;
                }
            }
        }
        return surfaces;
    }

    /// Where rotten apples dropped just above each surface come to rest.
    std::vector<Vec3> RestPlaces(const std::vector<Vec3>& surfaces) {
        const Template rotten = Template::Find("Rotten Apple pickup");
        std::vector<Vec3> rests;
        std::vector<bool> dropped(surfaces.size(), false);
        for (size_t left = surfaces.size(); left > 0;) {
            std::vector<SceneObject*> batch;
            std::vector<Vec3> places;
            for (size_t i = 0; i < surfaces.size(); ++i) {
                if (dropped[i]) continue;
                const auto near = [&](Vec3 other) { return distance(other, surfaces[i]) < kDropSpacing; };
                if (std::ranges::any_of(places, near)) continue;
                dropped[i] = true;
                --left;
                places.push_back(surfaces[i]);
                batch.push_back(Pool::Take(rotten, surfaces[i] + kUp * 0.08f, kNoRotation));
            }
            RunFor(kSettleSeconds);
            for (SceneObject* apple : batch) {
                rests.push_back(apple->Position());
                Pool::Return(*apple);
            }
            RunFor(0.05f);
        }
        return rests;
    }

    /// Whether the pickup offers the apple to the player standing anywhere within reach of it.
    static bool Offered(SceneObject& apple, const SceneObject& human) {
        auto& pickup = Get<PickupAbility>("Human");
        for (float reach = 0.45f; reach < 2.1f; reach += 0.25f) {
            for (int turn = 0; turn < 24; ++turn) {
                const float angle = turn * std::numbers::pi_v<float> / 12;
                const Vec3 above = apple.Position() + Vec3(std::cos(angle), 0, std::sin(angle)) * reach;
                const auto floor = FloorAt(above.x, above.z, &apple);
                if (!floor || !Fits(human, *floor)) continue;
                const Vec3 look = normalize(apple.Position() - Body().Eye());
                const Vec2 now = Body().LookAngles();
                const float pitch = std::asin(-look.y) * 180 / std::numbers::pi_v<float>;
                Body().TurnLook({DeltaAngle(now.y, YawOf(look)), now.x - pitch});
                if (pickup.CanStartAbility() && pickup.DetectedObject() == &apple) return true;
            }
        }
        return false;
    }
};

TEST_F(CryptTest, ARottenAppleIsOfferedWhereverItComesToRestInTheCrypt) {
    Enter();
    const Bounds zone = Object("Rotting damp").Get<Collider>()->WorldBounds();
    const std::vector<Vec3> rests = RestPlaces(SurfacesIn(zone));
    ASSERT_GT(rests.size(), 100u);

    const Template rotten = Template::Find("Rotten Apple pickup");
    const SceneObject& human = Object("Human");
    int unreachable = 0;
    for (const Vec3 rest : rests) {
        SceneObject* apple = Pool::Take(rotten, rest, kNoRotation);
        if (apple->Get<RigidBody>()) apple->Get<RigidBody>()->SetKinematic(true);
        if (!Offered(*apple, human)) {
            ++unreachable;
            ADD_FAILURE() << "an apple at " << rest.x << ", " << rest.y << ", " << rest.z
                          << " is out of reach";
        }
        Pool::Return(*apple);
    }
}

// Nothing in the crypt looks like the ingredient but cannot be taken, or the player waits on it in vain.
TEST_F(CryptTest, NoRottenAppleInTheCryptIsOnlyForShow) {
    Enter();
    const Bounds zone = Object("Rotting damp").Get<Collider>()->WorldBounds();
    const Model* rotten = FindAsset<Model>("Rotten Apple item");
    for (const MeshRenderer* shown : FindAll<MeshRenderer>()) {
        const Vec3 at = shown->Object().Position();
        if (shown->model != rotten || !shown->Object().IsActive() || at.x < zone.min.x || at.x > zone.max.x ||
            at.z < zone.min.z || at.z > zone.max.z)
            continue;
        EXPECT_NE(shown->Object().GetInParents<ItemPickup>(), nullptr)
            << shown->Object().Name() << " cannot be taken";
    }
}

}  // namespace
}  // namespace hm
