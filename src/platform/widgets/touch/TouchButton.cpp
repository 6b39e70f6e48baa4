/*
 * Passes finger presses on to a named input button and reads the pressed state back from it, so
 * that presses from elsewhere show here too. Without a name, or with the press binding off, the
 * state comes from the finger alone.
 */
#include "platform/widgets/touch/TouchButton.h"

#include "platform/core/Engine.h"
#include "platform/core/Time.h"
#include "platform/input/Input.h"
#include "platform/scene/Type.h"

namespace hm {
namespace {

constexpr Color kPressedTint{1, 0.8f, 0.48f, 1};

}  // namespace

void TouchButton::Describe(Type<TouchButton>& type) {
    type.Base<Control>()
        .Field("button", &TouchButton::button, ReadsButton)
        .Field("toggle", &TouchButton::toggle)
        .Operation("SetPressBinding", &TouchButton::SetPressBinding);
}
HM_COMPONENT(TouchButton);

bool TouchButton::Pressed() const {
    return IsBound() ? target->Pressed() : IsHeld();
}

bool TouchButton::JustPressed() const {
    return IsBound() ? target->JustPressed() : pressFrame == Time::Frame();
}

void TouchButton::SetPressBinding(bool on) {
    // Acts only on a change, so Block and Unblock stay paired. Before OnCreate there is no target;
    // the flag is kept and applied there.
    if (std::exchange(pressBinding, on) == on || !target) return;
    on ? target->Unblock() : target->Block();
}

void TouchButton::SetToggle(bool on) {
    toggle = on;
    if (target) target->SetToggleMode(on);
}

void TouchButton::OnCreate() {
    if (button.empty()) return;
    target = &Use<Input>().Button(button);
    if (toggle) target->SetToggleMode(true);
    if (!pressBinding) target->Block();
}

void TouchButton::OnDestroy() {
    // The input button is not owned by this control, so its block and toggle mode are undone
    // before the control goes.
    SetPressBinding(true);
    SetToggle(false);
}

void TouchButton::Adjust(Placement& placement) {
    if (Pressed()) placement.tint = placement.tint * kPressedTint;
}

void TouchButton::OnPress(const Finger&) {
    pressFrame = Time::Frame();
    if (target) target->Hold();
}

void TouchButton::OnRelease(const Finger&) {
    if (target) target->Release();
}

}  // namespace hm
