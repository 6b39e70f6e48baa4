/*
 * Registers the component and describes its list of hitboxes as a field.
 */
#include "game/player/weapons/MeleeHitCollider.h"

#include "platform/scene/Type.h"

namespace hm {

HM_COMPONENT(MeleeHitCollider);

void MeleeHitCollider::Describe(Type<MeleeHitCollider>& type) {
    type.Field("m_Hitboxes", &MeleeHitCollider::m_Hitboxes);
}

}  // namespace hm
