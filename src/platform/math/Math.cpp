/*
 * Works out directions, rotations and gradual steps with glm, taking and giving angles in degrees.
 * Direction returns zero instead of dividing by a tiny length, and LookRotation relies on that to
 * notice input without a usable direction.
 */
#include "platform/math/Math.h"

#include <algorithm>
#include <cmath>

namespace hm {

Vec3 Direction(Vec3 vector) {
    const float size = length(vector);
    return size > 1e-6f ? vector / size : Vec3(0);
}

Quat FromEuler(Vec3 angles) {
    const Vec3 turn = radians(angles);
    return glm::angleAxis(turn.y, kUp) * glm::angleAxis(turn.x, kRight) * glm::angleAxis(turn.z, kForward);
}

Vec3 ToEuler(Quat rotation) {
    const Mat3 m = glm::mat3_cast(rotation);
    // `m[2]` is where forward ends up, so for a unit rotation `level` is the cosine of the pitch.
    const float level = std::hypot(m[2].x, m[2].z);
    const float pitch = std::atan2(-m[2].y, level);
    // Looking straight up or down, yaw and roll turn about one axis: give it all to the yaw.
    if (level < 1e-4f) return degrees(Vec3(pitch, std::atan2(-m[0].z, m[0].x), 0));
    return degrees(Vec3(pitch, std::atan2(m[2].x, m[2].z), std::atan2(m[0].y, m[1].y)));
}

Quat LookRotation(Vec3 forward, Vec3 up) {
    const Vec3 z = Direction(forward);
    if (z == Vec3(0)) return kNoRotation;
    Vec3 x = Direction(cross(up, z));
    // When `forward` runs along `up` the cross product vanishes, so another axis stands in for
    // `up`, one that `z` is not close to.
    if (x == Vec3(0)) x = normalize(cross(std::abs(z.z) < 0.9f ? kForward : kUp, z));
    return glm::quat_cast(Mat3(x, cross(z, x), z));
}

float YawOf(Vec3 direction) {
    return degrees(std::atan2(direction.x, direction.z));
}

float DeltaAngle(float from, float to) {
    // From 350 to 10 the difference is -340, and its remainder is 20.
    return std::remainder(to - from, 360.0f);
}

float AngleBetween(Vec3 a, Vec3 b) {
    return degrees(std::atan2(length(cross(a, b)), dot(a, b)));
}

float AngleBetween(Quat a, Quat b) {
    const Quat turn = glm::conjugate(a) * b;
    // A quaternion and its negative are the same rotation; the absolute value picks the shorter
    // turn.
    return degrees(2 * std::atan2(length(Vec3(turn.x, turn.y, turn.z)), std::abs(turn.w)));
}

float MoveTowards(float from, float to, float maxStep) {
    return std::abs(to - from) <= maxStep ? to : from + std::copysign(maxStep, to - from);
}

Vec3 MoveTowards(Vec3 from, Vec3 to, float maxStep) {
    return distance(from, to) <= maxStep ? to : from + Direction(to - from) * maxStep;
}

Quat RotateTowards(Quat from, Quat to, float maxDegrees) {
    const float angle = AngleBetween(from, to);
    // Equal rotations have already returned `to` for a limit of zero or more, so the division is
    // not by zero.
    return angle <= maxDegrees ? to : slerp(from, to, maxDegrees / angle);
}

float Approach(float rate, float seconds) {
    // At rate 2, half a second covers about 0.63 of the way, and the next half second 0.63 of the
    // rest.
    return 1 - std::exp(-rate * seconds);
}

Mat4 Compose(Vec3 position, Quat rotation, Vec3 scale) {
    const Mat3 axes = glm::mat3_cast(rotation);
    return {Vec4(axes[0] * scale.x, 0), Vec4(axes[1] * scale.y, 0), Vec4(axes[2] * scale.z, 0),
            Vec4(position, 1)};
}

}  // namespace hm
