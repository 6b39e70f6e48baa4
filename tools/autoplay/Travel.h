#pragma once

#include <optional>

#include "autoplay/Player.h"

namespace hm {
class SceneObject;
}

namespace hm::autoplay {

/// Walks the scene's ways until `goal` is at most `near` metres further, or `arrived` says so. It keeps out
/// of locked doors, opens others by the controls unless they are part of `leaveShut`, and steps round
/// whatever else is in the way. The step fails when the player gets no further.
void Travel(Player& player, Vec3 goal, float near, const std::function<bool()>& arrived = {},
            const SceneObject* leaveShut = nullptr);
/// The same, but whether it got there: false where the player gets no further, as beside what it came for.
bool TryTravel(Player& player, Vec3 goal, float near, const std::function<bool()>& arrived = {},
               const SceneObject* leaveShut = nullptr);

/// The place with the shortest way from which `point` of `object` is in plain view and within reach.
std::optional<Vec3> PlaceToUse(const SceneObject& object, Vec3 point);

}  // namespace hm::autoplay
