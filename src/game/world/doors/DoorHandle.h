#pragma once

#include "platform/scene/Component.h"

namespace hm {

/// A handle that is pressed down and springs back.
class DoorHandle final : public Component {
public:
    enum class AxisRotate { x, y, z };

    static void Describe(Type<DoorHandle>& type);

    void TweenOpen() const { Wiggle(0.25f); }
    void TweenClose() const { Wiggle(0.1f); }
    void TweenLocked() const { Wiggle(0.15f); }

    void OnStart() override;

private:
    void Wiggle(float secondsEachWay) const;

    AxisRotate axisRotate = AxisRotate::x;
    float endValue = -45;
    Vec3 endPosition{0};  ///< The local angles of the pressed handle.
};

}  // namespace hm
