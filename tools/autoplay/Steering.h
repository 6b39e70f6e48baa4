#pragma once

#include "autoplay/Player.h"

namespace hm {
class CharacterLocomotion;
class SceneObject;
}  // namespace hm

namespace hm::autoplay {

/// The body that the camera follows; the step fails without one.
CharacterLocomotion& CurrentBody();
/// The same, or null, as between scenes.
CharacterLocomotion* BodyIfAny();

/// Whether a creature is up and about: a fallen snowman plainly lies still, and sinks.
bool IsStanding(const SceneObject& enemy);

/// The middle of the object's first live collider, or its position.
Vec3 AimPoint(const SceneObject& object);

/// Moves the mouse until the player looks at `point`; false when the view did not follow for a while.
bool TryLookAtPoint(Player& player, Vec3 point);
/// The same, but the step fails when the view does not follow.
void LookAtPoint(Player& player, Vec3 point);

/// Presses the action key, and lifts it after `seconds`.
void HoldActionKey(Player& player, float seconds);

/// How a straight walk ends.
struct Stride {
    float near = 0;      ///< Within this many metres of the goal, on the map.
    float patience = 3;  ///< After coming no nearer for this many seconds.
    bool brakes = true;  ///< The key is lifted early enough to come to rest there.
    std::function<bool()> interrupted;
};

/// Steers straight to `goal` with the mouse and the forward key. False if the patience ran out.
bool TryWalkTo(Player& player, Vec3 goal, const Stride& stride);
/// The same, but the step fails when the player comes no nearer for a while.
void WalkTo(Player& player, Vec3 goal, float near, const std::function<bool()>& arrived = {});
[[noreturn]] void FailAsStuck(Vec3 goal);

}  // namespace hm::autoplay
