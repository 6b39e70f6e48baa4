/*
 * Applies one hit to a collider, with or without a processor in between. The push comes first,
 * because fatal damage can deactivate the object or return it to the pool.
 */
#include "platform/character/health/Damage.h"

#include "platform/character/health/Health.h"
#include "platform/physics/Collider.h"
#include "platform/physics/RigidBody.h"

namespace hm {

Health* DealDamage(Collider& collider, const DamageData& damage, const DamageProcessor* processor) {
    if (RigidBody* body = collider.Body()) body->AddImpulse(damage.force);
    auto* health = collider.Object().GetInParents<Health>();
    if (health && processor) {
        processor->Process(*health, damage);
    } else if (health) {
        health->Damage(damage);
    }
    return health;
}

}  // namespace hm
