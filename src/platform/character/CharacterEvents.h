#pragma once

#include "platform/math/Math.h"
#include "platform/scene/BusEvent.h"

namespace hm {

class Ability;
class Attribute;
class SceneObject;
struct DamageData;

/// On the camera's object, with the character now followed or null. See also `FollowCharacter`.
inline constexpr BusEvent<SceneObject*> kOnCameraAttachCharacter{"OnCameraAttachCharacter"};

/// Raised on a character by whatever takes the controls from the player, and gives them back.
inline constexpr BusEvent<bool> kOnEnableGameplayInput{"OnEnableGameplayInput"};

/// An ability has started or stopped.
inline constexpr BusEvent<Ability&, bool> kOnCharacterAbilityActive{"OnCharacterAbilityActive"};
/// An ability with a message has become able or unable to start. While it is active it is unable.
inline constexpr BusEvent<Ability&, bool> kOnAbilityMessageCanStart{"OnAbilityMessageCanStart"};
/// A character has entered or left the state of that name.
inline constexpr BusEvent<std::string_view, bool> kOnCharacterState{"OnCharacterState"};
inline constexpr BusEvent<> kOnAnimatorInteract{"OnAnimatorInteract"};
inline constexpr BusEvent<> kOnAnimatorInteractComplete{"OnAnimatorInteractComplete"};

inline constexpr BusEvent<Attribute&> kOnAttributeUpdateValue{"OnAttributeUpdateValue"};
/// After the damage was taken, and before the death that it may bring.
inline constexpr BusEvent<const DamageData&> kOnHealthDamage{"OnHealthDamage"};
inline constexpr BusEvent<float> kOnHealthHeal{"OnHealthHeal"};
/// With the position and the force of the last blow, and the attacker or null.
inline constexpr BusEvent<Vec3, Vec3, SceneObject*> kOnDeath{"OnDeath"};
inline constexpr BusEvent<> kOnRespawn{"OnRespawn"};

}  // namespace hm
