#pragma once

#include "platform/widgets/WidgetPart.h"

namespace hm {

/// A finger on a control. Positions are screen pixels from the bottom left corner.
struct Finger {
    Vec2 start{0};
    Vec2 position{0};
    Vec2 movement{0};        ///< Since the control last heard of it.
    bool dragging = false;   ///< It has moved further than a tap does.
    bool cancelled = false;  ///< It left without meaning anything: no click, no drop.
};

/// A part that takes touches, one finger at a time. All controls of the widget under a finger get it.
class Control : public WidgetPart {
public:
    static void Describe(Type<Control>& type);

    bool IsInteractable() const { return interactable; }
    void SetInteractable(bool on) { interactable = on; }
    bool IsHeld() const { return held; }
    /// The finger that holds the control, or that held it last.
    const Finger& LastFinger() const { return finger; }

    /// Whether it wants a finger that starts to drag along `direction`. If no control of a widget does, the
    /// finger passes to the nearest parent that has one.
    virtual bool ClaimsDrag(Vec2 /*direction*/) { return true; }
    /// Returns true if it used the turn of the mouse wheel.
    virtual bool OnWheel(float /*notches*/) { return false; }
    /// Whether other controls are meant to lie on top of it.
    virtual bool IsBackground() const { return false; }
    /// How far outside its rectangle it takes touches, in canvas units.
    float TouchMargin() const { return touchMargin; }

    bool Catches(const Rect& rect, Vec2 point) const override {
        return rect.Grown(touchMargin).Contains(point);
    }
    /// Cancels the finger.
    void OnDisable() override;

protected:
    virtual void OnPress(const Finger&) {}
    virtual void OnMove(const Finger&) {}
    /// Once in each frame, after the finger's moves.
    virtual void OnHold(const Finger&) {}
    /// Follows every press.
    virtual void OnRelease(const Finger&) {}
    /// A finger came down on the control while it was not interactable.
    virtual void OnRefuse() {}

    /// Whether the finger left the control by lifting from it.
    bool IsTap(const Finger& lifted) const;
    bool IsHovered() const;

private:
    friend class FingerRouter;

    bool interactable = true;
    float touchMargin = 0;  ///< How far outside its rectangle it takes touches.

    bool held = false;
    Finger finger;
};

}  // namespace hm
