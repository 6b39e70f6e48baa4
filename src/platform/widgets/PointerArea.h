#pragma once

#include "platform/scene/SceneEvent.h"
#include "platform/widgets/Control.h"

namespace hm {

/// Tells code and data what a finger does on a widget: pressing, tapping, dragging, and dropping on another.
class PointerArea final : public Control {
public:
    static void Describe(Type<PointerArea>& type);

    bool ClaimsDrag(Vec2) override { return draggable; }

    /// Otherwise a dragging finger passes to the scroll view around it.
    bool draggable = false;

    Event<const Finger&> pressed;
    Event<const Finger&> released;
    /// Released on the area without having dragged it.
    Event<> tapped;
    Event<const Finger&> dragBegan;
    Event<const Finger&> dragged;
    /// Follows every `dragBegan`, with the area that it was dropped on, or null.
    Event<PointerArea*> dragEnded;
    /// Another area was dropped on this one; comes before that one's `dragEnded`.
    Event<PointerArea&> received;

private:
    void OnPress(const Finger& touching) override;
    void OnMove(const Finger& touching) override;
    void OnRelease(const Finger& lifted) override;
    PointerArea* DropTarget(const Finger& lifted) const;

    SceneEvent onPress;
    SceneEvent onRelease;

    bool inDrag = false;
};

}  // namespace hm
