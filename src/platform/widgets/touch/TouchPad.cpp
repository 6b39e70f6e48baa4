/*
 * Adds the movement of a finger, scaled to canvas units, to two input axes. A press on the pad can
 * also recapture the mouse.
 */
#include "platform/widgets/touch/TouchPad.h"

#include "platform/core/Engine.h"
#include "platform/input/Input.h"
#include "platform/scene/Type.h"
#include "platform/widgets/Canvas.h"

namespace hm {

void TouchPad::Describe(Type<TouchPad>& type) {
    type.Base<Control>()
        .Field("axisX", &TouchPad::axisX)
        .Field("axisY", &TouchPad::axisY)
        .Field("sensitivity", &TouchPad::sensitivity, Positive);
}
HM_COMPONENT(TouchPad);

float TouchPad::AmountPerPixel() const {
    // Dividing by the screen scale makes a swipe over the same canvas distance count the same on
    // any screen: at a scale of 2, a sensitivity of 0.055 gives 0.0275 per pixel.
    return sensitivity / Canvas::ScreenScale();
}

void TouchPad::OnPress(const Finger&) {
    // Only the bare world, where nothing else on the pad's widget takes the press.
    bool bare = true;
    ForEachEnabled<Control>(Object(), [&](const Control& control) { bare &= control.IsBackground(); });
    if (bare) Use<Input>().RecaptureMouse();
}

void TouchPad::OnMove(const Finger& touching) {
    const Vec2 amount = touching.movement * AmountPerPixel();
    Use<Input>().AddToAxis(axisX, amount.x);
    Use<Input>().AddToAxis(axisY, amount.y);
}

}  // namespace hm
