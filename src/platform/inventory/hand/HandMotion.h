#pragma once

#include "platform/scene/Component.h"

namespace hm {

class CharacterLocomotion;
class InventoryBridge;

/// Moves the parent of a body's held items. In first person its object's pose in data is taken relative to
/// the camera; it trails the look, swings with the stride and sinks out of view. In third person it stays
/// where data put it, and items shrink into it.
class HandMotion final : public Component {
public:
    static void Describe(Type<HandMotion>& type);

    bool IsFirstPerson() const { return firstPerson; }

    void OnCreate() override;
    void OnEnable() override;
    void OnLateFrame() override;

private:
    void FollowCamera(float raised);

    bool firstPerson = false;

    Ref<InventoryBridge> bridge;
    Ref<CharacterLocomotion> locomotion;
    Ref<SceneObject> camera;
    Vec3 restPosition{0};
    Vec3 restScale{1};
    Vec2 trailingLook{0};
    float stridePhase = 0;
    float strideShare = 0;
};

}  // namespace hm
