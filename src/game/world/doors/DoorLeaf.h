#pragma once

#include "platform/scene/Component.h"
#include "platform/tween/Tween.h"

namespace hm {

/// The settings and motion of one thing that a door moves: its own object, or one of several leaves.
class DoorLeaf {
public:
    enum class Axis { x, y, z, vector3 };
    enum class AxisShake { x, y, z };
    enum class Direction { position, rotation, rotationAndPosition };
    enum class ClosePosition { startPosition, zero, custom };
    enum class State { Closed, Open };

    static void Describe(Type<DoorLeaf>& type);

    /// Returns the last of its tweens; all take `seconds`.
    Tween MoveTo(State state, float seconds) const;
    void JumpTo(State state) const;
    /// Rattles the leaf's rotation or its position.
    Tween Shake(Direction kind) const;

protected:
    ~DoorLeaf() = default;

    /// Makes `object` the leaf and settles where it is when closed.
    void TakeClosedPose(SceneObject& object);

    Direction direction = Direction::rotation;

private:
    Vec3 AnglesWhen(State state) const;
    /// Along one axis, the other coordinates stay as they are.
    Vec3 PositionWhen(State state) const;

    Axis axis = Axis::y;
    float axisOpenEndAngle = -90;
    Vec3 vectorOpenEndAngle{0, 90, 0};
    float axisOpenEndPosition = 0.5f;
    Vec3 vectorOpenEndPosition{0};
    ClosePosition closeEndPosition = ClosePosition::startPosition;
    float customCloseEndPosition = 0;
    Vec3 _customCloseEndPosition{0};
    float lockedShakeForce = 0.5f;  ///< Degrees or metres.
    AxisShake axisShake = AxisShake::y;

    SceneObject* leaf = nullptr;  ///< Null until it has been active.
    Vec3 startMovePosition{0};
    Vec3 startMoveRotation{0};
};

/// One leaf of a door that has several.
class DoorObject final : public Component, public DoorLeaf {
public:
    void OnCreate() override { TakeClosedPose(Object()); }
};

}  // namespace hm
