#pragma once

#include "platform/widgets/Control.h"

namespace hm {

/// Shows part of a taller child, which a finger or the mouse wheel moves up and down.
class ScrollView final : public Control {
public:
    static void Describe(Type<ScrollView>& type);

    void OnFrame() override;
    void Adjust(Placement& placement) override { placement.ClipToRect(); }
    bool ArrangeChildren(const Placement& placement) override;
    void Paint(Painter& painter, const Rect& rect) override;
    bool ClaimsDrag(Vec2) override { return range > 0; }
    bool OnWheel(float notches) override;
    bool IsBackground() const override { return true; }

private:
    void OnPress(const Finger&) override { velocity = 0; }
    void OnMove(const Finger& touching) override;
    void OnHold(const Finger&) override;
    void ScrollBy(float units);

    Ref<Widget> content;  ///< The only child that is not floating; it usually fits its height.
    Color barColor{0.56f, 0.71f, 0.86f, 0.6f};

    float offset = 0;  ///< How much of the content lies above the top edge.
    float range = 0;
    float velocity = 0;
    float draggedThisFrame = 0;
};

}  // namespace hm
