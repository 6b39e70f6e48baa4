/*
 * Lets data name the objects and colliders of a melee weapon, and gives a hitbox its wielder and a
 * collider.
 */
#include "platform/weapons/MeleeProperties.h"

#include "platform/physics/Collider.h"
#include "platform/scene/Type.h"

namespace hm {

void MeleeHitbox::Describe(Fields<MeleeHitbox>& fields) {
    fields.Field("collider", &MeleeHitbox::collider);
}

bool MeleeHitbox::Initialize(const SceneObject& weapon, SceneObject* wielder) {
    // Set first, so the wielder is known even when this returns false.
    character = wielder;
    if (!collider) collider = weapon.Get<Collider>();
    return collider;
}

void MeleeProperties::Describe(Type<MeleeProperties>& type) {
    type.Field("weaponObject", &MeleeProperties::weaponObject)
        .Field("m_TrailLocation", &MeleeProperties::m_TrailLocation);
}

}  // namespace hm
