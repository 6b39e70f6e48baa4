#pragma once

#include <vector>

#include "platform/scene/SceneObject.h"
#include "platform/tween/Tween.h"

/// Tweens of an object's pose. Their target is the object.
namespace hm::tween {

/// The channels of the whole position and of the rotation, local or not.
inline constexpr std::string_view kPosition = "position";
inline constexpr std::string_view kRotation = "rotation";

Tween Move(SceneObject& object, Vec3 to, float seconds);
Tween LocalMove(SceneObject& object, Vec3 to, float seconds);
/// Moves one coordinate (0, 1, 2 for x, y, z) and leaves the others alone.
Tween LocalMoveAxis(SceneObject& object, int axis, float to, float seconds);

enum class Turn {
    Shortest,  ///< Each angle goes the shortest way round.
    Whole,     ///< Each angle goes from the number it has to the number given, also beyond 360 degrees.
};

/// Turns to Euler angles.
Tween Rotate(SceneObject& object, Vec3 to, float seconds, Turn turn = Turn::Shortest);
Tween LocalRotate(SceneObject& object, Vec3 to, float seconds, Turn turn = Turn::Shortest);
/// Turns about one axis to a rotation.
Tween Rotate(SceneObject& object, Quat to, float seconds);
Tween LocalRotate(SceneObject& object, Quat to, float seconds);

Tween Scale(SceneObject& object, Vec3 to, float seconds);

struct PathStyle {
    bool curved = true;      ///< A smooth curve through the points, not straight lines between them.
    bool faceAhead = false;  ///< The object turns to where it is going.
};

/// Moves from where it is through world `points`, at a steady speed but for the easing.
Tween Path(SceneObject& object, std::vector<Vec3> points, float seconds, PathStyle style = {});

struct ShakeStyle {
    float frequency = 10;  ///< Swings a second.
    bool fadeOut = true;
};

/// Shakes the local position by up to `strength` metres on each axis, and ends where it began. The offset
/// is added to whatever else moves the object.
Tween ShakePosition(SceneObject& object, Vec3 strength, float seconds, ShakeStyle style = {});
/// The same for the local angles, in degrees.
Tween ShakeRotation(SceneObject& object, Vec3 strength, float seconds, ShakeStyle style = {});

}  // namespace hm::tween
