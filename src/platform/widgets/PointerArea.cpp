/*
 * Turns a finger's press, moves and release into events. A release ends a drag if one began, and
 * otherwise may count as a tap; inDrag, set by the first dragging move and cleared on release,
 * tells which.
 */
#include "platform/widgets/PointerArea.h"

#include "platform/core/Engine.h"
#include "platform/scene/Type.h"
#include "platform/widgets/Widgets.h"

namespace hm {

void PointerArea::Describe(Type<PointerArea>& type) {
    type.Base<Control>()
        .Field("draggable", &PointerArea::draggable)
        .Field("onPress", &PointerArea::onPress)
        .Field("onRelease", &PointerArea::onRelease);
}
HM_COMPONENT(PointerArea);

void PointerArea::OnPress(const Finger& touching) {
    onPress.Fire();
    pressed.Raise(touching);
}

void PointerArea::OnMove(const Finger& touching) {
    if (!draggable || !touching.dragging) return;
    if (!std::exchange(inDrag, true)) dragBegan.Raise(touching);
    // Read again because handlers of dragBegan may have caused a release, which clears inDrag.
    if (inDrag) dragged.Raise(touching);
}

void PointerArea::OnRelease(const Finger& lifted) {
    if (std::exchange(inDrag, false)) {
        PointerArea* target = DropTarget(lifted);
        if (target) target->received.Raise(*this);
        // Raised with null too, when the finger was cancelled or no other usable area lay below.
        dragEnded.Raise(target);
    } else if (IsTap(lifted)) {
        tapped.Raise();
    }
    onRelease.Fire();
    released.Raise(lifted);
}

PointerArea* PointerArea::DropTarget(const Finger& lifted) const {
    const Widget* below = lifted.cancelled ? nullptr : Use<Widgets>().At(lifted.position);
    PointerArea* area = below && below->Placed().interactable ? below->Object().Get<PointerArea>() : nullptr;
    return area && area != this && area->IsLive() && area->IsInteractable() ? area : nullptr;
}

}  // namespace hm
