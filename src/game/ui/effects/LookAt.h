#pragma once

#include "platform/scene/Component.h"

namespace hm {

/// Turns its object about the vertical axis to face a target.
class LookAt final : public Component {
public:
    static void Describe(Type<LookAt>& type);

    void SetAllowLookAt(bool allow) { AllowLookAt = allow; }

    void OnFrame() override;

    bool AllowLookAt = false;

private:
    Ref<SceneObject> target;
};

}  // namespace hm
