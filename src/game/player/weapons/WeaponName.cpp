/*
 * Registers the component and describes the weapon's name as a field.
 */
#include "game/player/weapons/WeaponName.h"

#include "platform/localisation/Localisation.h"
#include "platform/scene/Type.h"

namespace hm {

HM_COMPONENT(WeaponName);

void WeaponName::Describe(Type<WeaponName>& type) {
    type.Field("_name", &WeaponName::_name, IsTerm);
}

}  // namespace hm
