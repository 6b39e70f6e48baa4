#pragma once

#include "platform/widgets/Control.h"

namespace hm {

/// Drives two axes by how far a finger is from its centre, up to a length of 1.
class TouchJoystick final : public Control {
public:
    static void Describe(Type<TouchJoystick>& type);

private:
    void OnHold(const Finger& touching) override;
    void OnRelease(const Finger&) override;

    std::string axisX = "Horizontal";
    std::string axisY = "Vertical";
    Ref<Widget> knob;
    float travel = 0.7f;     ///< The share of the radius at which the axes reach 1.
    float deadZone = 0.12f;  ///< Values shorter than this count as 0.
};

}  // namespace hm
