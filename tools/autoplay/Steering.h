#pragma once

#include "autoplay/Player.h"

namespace hm {
class CharacterLocomotion;
}

namespace hm::autoplay {

/// The body that the camera follows; the step fails without one.
CharacterLocomotion& CurrentBody();

/// Moves the mouse until the player looks at `point`.
void LookAtPoint(Player& player, Vec3 point);

/// Steers with the mouse and the forward key until the feet are within `near` metres of `goal` on the map, or
/// `arrived` says so. The step fails when the player comes no nearer for a while.
void WalkTo(Player& player, Vec3 goal, float near, const std::function<bool()>& arrived = {});

}  // namespace hm::autoplay
