#pragma once

#include "platform/scene/Component.h"

namespace hm {

/// Turns the hands of a clock that faces along its z axis, and at rest point to twelve.
class Clock final : public Component {
public:
    static void Describe(Type<Clock>& type);

    void Tick();
    void OnEnable() override;

private:
    Ref<SceneObject> hourArrow;
    Ref<SceneObject> minuteArrow;
};

}  // namespace hm
