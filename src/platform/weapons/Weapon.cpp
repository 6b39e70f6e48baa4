/*
 * Gives derived weapons two steps to combine: Trace finds what lies along a line, and Strike turns
 * that hit into an impact effect and damage. Both read `user`, which IsIdle has checked before a
 * use begins.
 */
#include "platform/weapons/Weapon.h"

#include "platform/character/SurfaceEffects.h"
#include "platform/character/locomotion/CharacterLocomotion.h"
#include "platform/content/Variant.h"
#include "platform/physics/Physics.h"
#include "platform/scene/Type.h"

namespace hm {

void Weapon::Describe(Type<Weapon>& type) {
    type.Base<UsableItem>()
        .Field("damage", &Weapon::damage, NotNegative)
        .Field("force", &Weapon::force, NotNegative)
        .Field("damageProcessor", &Weapon::damageProcessor)
        .Field("impact", &Weapon::impact);
}

std::optional<CastHit> Weapon::Trace(Vec3 direction, float reach) const {
    return Use<Physics>().Raycast(user->Eye(), direction, reach, {.except = &user->Object()});
}

void Weapon::Strike(const CastHit& hit, Vec3 direction) {
    if (impact) impact->Play(hit, direction);
    // The length of `direction` scales the push: with the default force of 2, length 1 gives 2
    // newton seconds.
    const DamageData blow{damage, hit.point, direction * force, &user->Object(), &Object()};
    DealDamage(*hit.collider, blow, damageProcessor.get());
}

}  // namespace hm
