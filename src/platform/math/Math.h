#pragma once

#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>

/// Space is in metres: x right, y up, z forward (left-handed). Angles are degrees.
namespace hm {

using Vec2 = glm::vec2;
using Vec3 = glm::vec3;
using Vec4 = glm::vec4;
using Quat = glm::quat;
using Mat3 = glm::mat3;
using Mat4 = glm::mat4;

using glm::clamp;
using glm::cross;
using glm::degrees;
using glm::distance;
using glm::dot;
using glm::inverse;
using glm::length;
using glm::mix;
using glm::normalize;
using glm::radians;
using glm::slerp;
using glm::smoothstep;

inline constexpr float kPi = 3.14159265358979f;
inline constexpr Vec3 kRight{1, 0, 0};
inline constexpr Vec3 kUp{0, 1, 0};
inline constexpr Vec3 kForward{0, 0, 1};
inline constexpr Quat kNoRotation{1, 0, 0, 0};

inline float Clamp01(float value) {
    return clamp(value, 0.0f, 1.0f);
}

/// The vector laid into the ground plane.
/// `matrix * Vec4(point, 1)`, step for step as the library works it out, but kept in line where thousands a
/// frame are worked out: the snowflakes near a house, a crowd's occluders.
inline Vec4 Placed(const Mat4& matrix, Vec3 point) {
    return (matrix[0] * point.x + matrix[1] * point.y) + (matrix[2] * point.z + matrix[3]);
}

inline Vec3 Flat(Vec3 vector) {
    return {vector.x, 0, vector.z};
}

/// The unit vector, or zero for a vector too short to have a direction.
Vec3 Direction(Vec3 vector);

/// Euler angles turn about z, then x, then y.
Quat FromEuler(Vec3 angles);
/// Each angle is within [-180, 180].
Vec3 ToEuler(Quat rotation);
/// The rotation that turns `kForward` to `forward`; no rotation for a zero vector.
Quat LookRotation(Vec3 forward, Vec3 up = kUp);
/// The turn about y that faces along `direction`.
float YawOf(Vec3 direction);

/// The shortest turn from one angle to another, within [-180, 180].
float DeltaAngle(float from, float to);
float AngleBetween(Vec3 a, Vec3 b);
float AngleBetween(Quat a, Quat b);

float MoveTowards(float from, float to, float maxStep);
Vec3 MoveTowards(Vec3 from, Vec3 to, float maxStep);
Quat RotateTowards(Quat from, Quat to, float maxDegrees);

/// The share of the remaining way that smoothing at `rate` per second covers in `seconds`. Mixing by it
/// gives the same motion at every frame rate.
float Approach(float rate, float seconds);

/// Scales, then rotates, then translates.
Mat4 Compose(Vec3 position, Quat rotation, Vec3 scale);

}  // namespace hm
