/*
 * Deals one blast around its object and later returns that object to the pool. Overlapping
 * colliders are taken from the deepest inwards to the shallowest, traced to the object they belong
 * to, and tested for cover. An object is hit at most once, through its first collider that is not
 * covered.
 */
#include "platform/character/health/Explosion.h"

#include <algorithm>

#include "platform/audio/Audio.h"
#include "platform/character/health/Health.h"
#include "platform/core/Scheduler.h"
#include "platform/physics/Physics.h"
#include "platform/physics/RigidBody.h"
#include "platform/scene/Pool.h"
#include "platform/scene/Type.h"

namespace hm {
namespace {

// A blast with a radius of 5 has a sound range of 125.
constexpr float kAudibleRadii = 25;

/// The object that a blast on `collider` acts on; null for scenery.
const SceneObject* VictimOf(const Collider& collider) {
    // Health comes before the body, so the separate colliders of one creature count as one victim.
    if (const auto* health = collider.Object().GetInParents<Health>()) return &health->Object();
    return collider.Body() ? &collider.Body()->Object() : nullptr;
}

/// Scenery and doors give cover; creatures and loose things do not.
bool IsCovered(Vec3 from, Vec3 to, const SceneObject& victim, const SceneObject* originator) {
    constexpr float kPastSurface = 0.02f;
    const Vec3 direction = Direction(to - from);
    // The ray goes on through other victims until it meets the right one, scenery, or nothing. The
    // remaining length is measured again from each new start, which lies just past the last
    // surface so that the same surface is not hit again.
    while (const auto hit =
               Use<Physics>().Raycast(from, direction, dot(to - from, direction), {.except = originator})) {
        const SceneObject* other = VictimOf(*hit->collider);
        if (other == &victim) return false;
        if (!other) return true;
        from = hit->point + direction * kPastSurface;
    }
    return false;
}

}  // namespace

void Explosion::Describe(Type<Explosion>& type) {
    type.Field("radius", &Explosion::radius, Positive)
        .Field("damage", &Explosion::damage, NotNegative)
        .Field("force", &Explosion::force, NotNegative)
        .Field("lifespan", &Explosion::lifespan, NotNegative)
        .Field("sound", &Explosion::sound);
}
HM_COMPONENT(Explosion);

void Explosion::Explode(SceneObject* originator) {
    const Vec3 centre = Object().Position();
    Use<Audio>().PlayAt(sound, centre, {.nearRange = radius, .range = radius * kAudibleRadii});
    Delay(*this, lifespan, [this] { Pool::Return(Object()); });

    std::vector<Touch> touches;
    Use<Physics>().Overlap({.kind = CollisionShape::Kind::Capsule, .radius = radius}, {centre},
                           {.except = originator}, touches);
    // The deepest contact decides the damage, because it is the first to be tried for its victim.
    // The stable sort keeps contacts of equal depth in the order found.
    std::ranges::stable_sort(touches, std::greater(), &Touch::depth);
    std::vector<const SceneObject*> victims;
    for (const Touch& touch : touches) {
        const SceneObject* victim = VictimOf(*touch.collider);
        if (!victim || std::ranges::count(victims, victim) > 0) continue;
        const Vec3 middle = touch.collider->WorldBounds().Center();
        if (IsCovered(centre, middle, *victim, originator)) continue;
        // A victim is noted only once a collider proves to be uncovered, so a hidden leg does not
        // spare a creature whose head is exposed.
        victims.push_back(victim);
        // With a radius of 5, a depth of 2 gives a share of 0.4: 40 of 100 damage and 2.4 of a
        // force of 6.
        const float share = Clamp01(touch.depth / radius);
        DealDamage(*touch.collider, {damage * share, touch.point, Direction(middle - centre) * force * share,
                                     originator, &Object()});
    }
}

}  // namespace hm
