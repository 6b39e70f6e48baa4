#pragma once

#include "platform/widgets/Control.h"

namespace hm {

class VirtualButton;

/// Holds a named input button for as long as a finger is on it. The keys bound to that button count as
/// presses of this one, and obey its toggle mode and its press binding.
class TouchButton final : public Control {
public:
    static void Describe(Type<TouchButton>& type);

    /// Without the press binding these tell of the finger alone.
    bool Pressed() const;
    bool JustPressed() const;

    bool HasPressBinding() const { return pressBinding; }
    /// Off, neither a finger nor a key presses the input button.
    void SetPressBinding(bool on);
    bool IsToggle() const { return toggle; }
    void SetToggle(bool on);

    /// Pixels from the bottom left corner.
    Vec2 ScreenPosition() const { return GetWidget().ScreenPosition(); }
    void MoveTo(Vec2 screenPosition) { GetWidget().SetScreenPosition(screenPosition); }

    void OnCreate() override;
    void OnDestroy() override;
    void Adjust(Placement& placement) override;

private:
    void OnPress(const Finger&) override;
    void OnRelease(const Finger&) override;
    bool IsBound() const { return target && pressBinding; }

    std::string button;
    bool toggle = false;

    VirtualButton* target = nullptr;
    bool pressBinding = true;
    std::int64_t pressFrame = -1;
};

}  // namespace hm
