#pragma once

#include "platform/scene/Component.h"

namespace hm {

class Collider;
class RigidBody;

/// An item lying in the world.
class DroppedObject final : public Component {
public:
    static void Describe(Type<DroppedObject>& type);

    SceneObject* FlareObject() const { return flareObject; }
    RigidBody* Rigidbody() const { return _Rigidbody; }
    const std::vector<Ref<Collider>>& Colliders() const { return colliders; }
    /// A frozen object neither falls, collides nor can be picked up, so that a set piece can move it.
    void SetFrozen(bool frozen);

    void OnCreate() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    Ref<SceneObject> flareObject;  ///< Its glow.
    Ref<RigidBody> _Rigidbody;  // NOLINT(bugprone-reserved-identifier): the name the other components know.
    bool madeKinematic = false;
    std::vector<Ref<Collider>> colliders;
};

}  // namespace hm
