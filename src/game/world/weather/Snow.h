#pragma once

#include "platform/scene/Component.h"

namespace hm {

/// Keeps the falling snow above its target: the current body, or one of the ending's cameras.
class Snow final : public Component {
public:
    static void Describe(Type<Snow>& type);

    SceneObject* Target() const { return target; }
    void SetTarget(SceneObject* newTarget) { target = newTarget; }

    void OnEnable() override;
    void OnPhysicsStep() override { Follow(); }

private:
    void Follow();

    Ref<SceneObject> target;
    Vec3 targetOffset{0, 15, 0};
};

}  // namespace hm
