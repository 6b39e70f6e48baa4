#pragma once

#include "platform/math/Math.h"

namespace hm {

class AudioClip;
class Health;
class SceneObject;

/// The character's health if first aid would do it good, else null. A living player is told which.
Health* AcceptFirstAid(SceneObject& character);

/// Adds to the character's shield, with a sound at `place`. False for the dead and for a full shield; a
/// living player is told either way.
bool PutOnArmor(SceneObject& character, float amount, const AudioClip* sound, Vec3 place);

}  // namespace hm
