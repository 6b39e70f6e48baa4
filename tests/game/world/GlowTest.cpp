#include "game/core/ItemInfo.h"
#include "platform/character/interaction/Interactable.h"
#include "platform/character/locomotion/CharacterLocomotion.h"
#include "platform/inventory/ItemPickup.h"
#include "platform/physics/Physics.h"
#include "platform/render/Light.h"
#include "platform/render/effects/Glow.h"
#include "platform/render/effects/ParticleSystem.h"
#include "support/GameTest.h"

namespace hm {
namespace {

/// A glow this close above a table, a shelf or the floor looks like something lying there to be taken.
constexpr float kLying = 0.6f;
/// Above this, over the floor below it, it hangs out of reach, as a lamp does.
constexpr float kOutOfReach = 1.8f;

bool CanBeTakenOrUsed(const SceneObject& object) {
    return object.GetInParents<ItemPickup>() || object.GetInParents<Interactable>() ||
           object.GetInParents<ItemInfo>();
}

/// Things that glow by what they are: a creature's lamp or eyes, a flame that throws sparks.
bool IsCreatureOrFire(const SceneObject& object) {
    return object.GetInParents<CharacterLocomotion>() || object.Get<ParticleSystem>();
}

/// How far the point is above the surface under it, and above the lowest surface within a storey below.
std::pair<float, float> HeightsOf(Vec3 at) {
    Physics& physics = Use<Physics>();
    const auto first = physics.Raycast(at, -kUp, 10);
    if (!first) return {99, 99};
    float floor = first->point.y;
    for (auto below = first; below && at.y - below->point.y < 3;) {
        floor = below->point.y;
        below = physics.Raycast(below->point - kUp * 0.05f, -kUp, 3);
    }
    return {at.y - first->point.y, at.y - floor};
}

using GlowTest = GameTest;

// What glows within reach is there to be taken or used: a glow lying about that does nothing misleads.
TEST_F(GlowTest, OnlyWhatCanBeTakenOrUsedGlowsWithinReach) {
    Enter();
    const auto check = [](const SceneObject& object) {
        const auto [aboveSurface, aboveFloor] = HeightsOf(object.Position());
        if (aboveSurface > kLying || aboveFloor > kOutOfReach) return;
        EXPECT_TRUE(CanBeTakenOrUsed(object) || IsCreatureOrFire(object))
            << object.Parent()->Name() << "/" << object.Name() << " glows " << aboveSurface
            << " m above where it lies, and can be neither taken nor used";
    };
    for (const Glow* glow : FindAll<Glow>()) check(glow->Object());
    for (const Light* light : FindAll<Light>()) {
        if (light->Halo() > 0 && light->kind == Light::Kind::Point) check(light->Object());
    }
    // The first thing to read, on the camp's crate, glows and is lit.
    EXPECT_NE(Object("Camp note").GetInChildren<Glow>(), nullptr);
    EXPECT_LT(distance(Object("Crate candle").Position(), Object("Camp note").Position()), 1);
}

}  // namespace
}  // namespace hm
