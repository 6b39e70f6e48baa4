/*
 * Works out where a moving part of a door belongs when closed and when open, and tweens, snaps or
 * shakes it. TakeClosedPose has to run first, since it stores the leaf and settles the closed
 * pose; until then MoveTo, JumpTo and Shake do nothing. MoveTo and JumpTo draw their goals from
 * the same two helpers, AnglesWhen and PositionWhen, so a change to either helper affects both.
 */
#include "game/world/doors/DoorLeaf.h"

#include "platform/scene/Type.h"
#include "platform/tween/PoseTweens.h"

namespace hm {
namespace {

constexpr float kShakeSeconds = 0.5f;

template <class Axis>
Vec3 With(Vec3 vector, Axis axis, float value) {
    vector[static_cast<int>(axis)] = value;
    return vector;
}

}  // namespace

void DoorLeaf::Describe(Type<DoorLeaf>& type) {
    type.Field("axis", &DoorLeaf::axis)
        .Field("direction", &DoorLeaf::direction)
        .Field("axisOpenEndAngle", &DoorLeaf::axisOpenEndAngle)
        .Field("vectorOpenEndAngle", &DoorLeaf::vectorOpenEndAngle)
        .Field("axisOpenEndPosition", &DoorLeaf::axisOpenEndPosition)
        .Field("vectorOpenEndPosition", &DoorLeaf::vectorOpenEndPosition)
        .Field("closeEndPosition", &DoorLeaf::closeEndPosition)
        .Field("customCloseEndPosition", &DoorLeaf::customCloseEndPosition)
        .Field("_customCloseEndPosition", &DoorLeaf::_customCloseEndPosition)
        .Field("lockedShakeForce", &DoorLeaf::lockedShakeForce)
        .Field("axisShake", &DoorLeaf::axisShake);
}

HM_COMPONENT(DoorObject);

void DoorLeaf::TakeClosedPose(SceneObject& object) {
    leaf = &object;
    // ClosePosition::zero matches neither branch, so both closed vectors keep their initial zeros.
    if (closeEndPosition == ClosePosition::startPosition) {
        startMovePosition = object.LocalPosition();
        startMoveRotation = object.LocalEuler();
    } else if (closeEndPosition == ClosePosition::custom) {
        // One setting serves as position and angles alike: axis y with 5 gives (0, 5, 0) for both,
        // and direction decides which is used.
        startMovePosition = startMoveRotation =
            axis == Axis::vector3 ? _customCloseEndPosition : With(Vec3(0), axis, customCloseEndPosition);
    }
}

Tween DoorLeaf::MoveTo(State state, float seconds) const {
    Tween last;
    if (!leaf) return last;
    if (direction != Direction::position) last = tween::LocalRotate(*leaf, AnglesWhen(state), seconds);
    if (direction == Direction::rotation) return last;
    if (axis == Axis::vector3) return tween::LocalMove(*leaf, PositionWhen(state), seconds);
    const int coordinate = static_cast<int>(axis);
    return tween::LocalMoveAxis(*leaf, coordinate, PositionWhen(state)[coordinate], seconds);
}

void DoorLeaf::JumpTo(State state) const {
    if (!leaf) return;
    if (state == State::Open) tween::Rewind(*leaf);
    if (direction != Direction::position) leaf->SetLocalEuler(AnglesWhen(state));
    if (direction != Direction::rotation) leaf->SetLocalPosition(PositionWhen(state));
}

Tween DoorLeaf::Shake(Direction kind) const {
    if (!leaf) return {};
    // Axis::vector3 has the index 3, past the last coordinate, so axisShake has to name the axis
    // instead.
    const Vec3 strength = axis == Axis::vector3 ? With(Vec3(0), axisShake, lockedShakeForce)
                                                : With(Vec3(0), axis, lockedShakeForce);
    return kind == Direction::rotation ? tween::ShakeRotation(*leaf, strength, kShakeSeconds)
                                       : tween::ShakePosition(*leaf, strength, kShakeSeconds);
}

Vec3 DoorLeaf::AnglesWhen(State state) const {
    if (state == State::Closed) return startMoveRotation;
    // The open angle replaces the closed one and is not added to it: closed (0, 10, 0) with axis y
    // and -90 gives (0, -90, 0).
    return axis == Axis::vector3 ? vectorOpenEndAngle : With(startMoveRotation, axis, axisOpenEndAngle);
}

Vec3 DoorLeaf::PositionWhen(State state) const {
    if (axis == Axis::vector3) return state == State::Open ? vectorOpenEndPosition : startMovePosition;
    // Dereferences leaf without a check, so callers must test it first, as MoveTo and JumpTo do.
    return With(leaf->LocalPosition(), axis,
                state == State::Open ? axisOpenEndPosition : startMovePosition[static_cast<int>(axis)]);
}

}  // namespace hm
