/*
 * Turns the position of a held finger into a vector of at most length 1, moves the knob by it and
 * adds it to two input axes each time OnHold runs.
 */
#include "platform/widgets/touch/TouchJoystick.h"

#include "platform/core/Engine.h"
#include "platform/input/Input.h"
#include "platform/scene/Type.h"

namespace hm {

void TouchJoystick::Describe(Type<TouchJoystick>& type) {
    type.Base<Control>()
        .Field("axisX", &TouchJoystick::axisX)
        .Field("axisY", &TouchJoystick::axisY)
        .Field("knob", &TouchJoystick::knob)
        .Field("travel", &TouchJoystick::travel, Positive)
        .Field("deadZone", &TouchJoystick::deadZone, NotNegative);
}
HM_COMPONENT(TouchJoystick);

void TouchJoystick::OnHold(const Finger& touching) {
    Widget& base = GetWidget();
    const Vec2 point = base.FromScreen(touching.position);
    const Rect& rect = base.Placed().rect;
    if (rect.IsEmpty()) return;
    const Vec2 reach = rect.Size() * 0.5f * travel;
    Vec2 value = (point - rect.Center()) / reach;
    // Shortens long vectors only. With a base 200 wide and a travel of 0.7 the reach is 70, so a
    // finger 140 to the right gives 2, cut to 1, and the knob stops at 70.
    value /= std::max(length(value), 1.0f);
    if (knob) knob->SetAnchoredPosition(value * reach);
    if (length(value) < deadZone) return;
    Use<Input>().AddToAxis(axisX, value.x);
    Use<Input>().AddToAxis(axisY, value.y);
}

void TouchJoystick::OnRelease(const Finger&) {
    if (knob) knob->SetAnchoredPosition({0, 0});
}

}  // namespace hm
