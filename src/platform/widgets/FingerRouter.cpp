/*
 * Turns raw finger events into calls on controls. Begin ties a finger to the widget under it with
 * a grip, and later events find that grip by the finger's id wherever the finger has gone. Move
 * may hand the grip to a parent widget once the finger drags, and a lift or cancellation releases
 * and erases it. A widget has at most one grip, and a control's `held` flag decides whether it
 * still hears of the finger.
 */
#include "platform/widgets/FingerRouter.h"

#include <algorithm>

#include "platform/widgets/Canvas.h"
#include "platform/widgets/Widgets.h"

namespace hm {
namespace {

/// In canvas units.
constexpr float kDragDistance = 24;

/// The object, or its nearest parent, with a usable control for which `accepts` holds; or null.
template <class Accepts>
SceneObject* NearestAccepting(SceneObject* object, Accepts accepts) {
    // Every enabled control on an object is visited before the search stops, but `accepts` is not
    // called for one that is not interactable.
    for (; object; object = object->Parent()) {
        bool accepted = false;
        ForEachEnabled<Control>(
            *object, [&](Control& control) { accepted |= control.IsInteractable() && accepts(control); });
        if (accepted) break;
    }
    return object;
}

}  // namespace

void FingerRouter::Route(const Input& input) {
    using Phase = FingerEvent::Phase;
    for (const FingerEvent& event : input.FingerEvents()) {
        // Looked up afresh for each event, because adding or erasing a grip invalidates iterators.
        const auto grip = std::ranges::find(grips, event.finger, &Grip::id);
        if (event.phase == Phase::Down) {
            Begin(event);
        } else if (grip != grips.end()) {
            grip->finger.cancelled = event.phase == Phase::Cancel;
            // A lift also moves the finger, so its last stretch can still make it a drag. A
            // cancelled finger keeps its last position.
            if (!grip->finger.cancelled) Move(*grip, event.position);
            if (event.phase == Phase::Move) continue;
            Release(*grip);
            grips.erase(grip);
        }
    }
    // Runs after all events, so a finger that came down in this frame is included and one that
    // lifted is not.
    for (const Grip& grip : grips) Tell(grip, &Control::OnHold);
    if (input.Wheel() != 0) TurnWheel(input.MousePosition(), input.Wheel());
}

void FingerRouter::Begin(const FingerEvent& event) {
    Widget* widget = widgets.At(event.position);
    // A second finger on a gripped widget gets no grip, so its later events are ignored. A widget
    // switched off by its placement does not refuse either; only a control's own switch leads to
    // OnRefuse.
    if (!widget || !widget->Placed().interactable || IsGripped(*widget)) return;
    ForEachEnabled<Control>(widget->Object(), [](Control& control) {
        if (control.IsLive() && !control.interactable) control.OnRefuse();
    });
    Press(grips.emplace_back(
        Grip{event.finger, widget, {.start = event.position, .position = event.position}}));
}

void FingerRouter::Move(Grip& grip, Vec2 position) {
    Finger& finger = grip.finger;
    if (position == finger.position) return;
    finger.movement = position - finger.position;
    finger.position = position;
    // The distance is measured from the start, not from the last move. At a screen scale of 0.5,
    // 24 canvas units are 12 pixels.
    if (!finger.dragging && distance(finger.start, position) > kDragDistance * Canvas::ScreenScale()) {
        finger.dragging = true;
        // Comes before OnMove, so that a new holder receives the move that began the drag.
        PassOnDrag(grip);
    }
    Tell(grip, &Control::OnMove);
}

void FingerRouter::PassOnDrag(Grip& grip) {
    if (!grip.widget || !grip.widget->Object().IsActive()) return;
    const Vec2 direction = grip.finger.position - grip.finger.start;
    SceneObject* claimant = NearestAccepting(&grip.widget->Object(),
                                             [&](Control& control) { return control.ClaimsDrag(direction); });
    // The finger's own widget counts as gripped too, so a claim by one of its own controls leaves
    // the finger where it is.
    if (!claimant || IsGripped(Widget::Of(*claimant))) return;
    // The old controls must see a cancelled finger, or they could take the release for a tap. The
    // flag is cleared again before the new ones are pressed; they get the original start and
    // `dragging` already true.
    grip.finger.cancelled = true;
    Release(grip);
    grip.finger.cancelled = false;
    grip.widget = Widget::Of(*claimant);
    Press(grip);
}

void FingerRouter::TurnWheel(Vec2 position, float notches) {
    if (Widget* widget = widgets.At(position)) {
        // The search itself does the work: it climbs until a control uses the turn, and its result
        // is not needed.
        NearestAccepting(&widget->Object(), [&](Control& control) { return control.OnWheel(notches); });
    }
}

bool FingerRouter::IsGripped(const Widget& widget) const {
    return std::ranges::any_of(grips, [&](const Grip& grip) { return grip.widget.Get() == &widget; });
}

void FingerRouter::Press(const Grip& grip) {
    ForEachEnabled<Control>(grip.widget->Object(), [&](Control& control) {
        if (!control.IsLive() || !control.interactable) return;
        // Set before OnPress, so that a control disabled during that call still gets its release.
        control.held = true;
        control.finger = grip.finger;
        control.OnPress(grip.finger);
    });
}

void FingerRouter::Release(const Grip& grip) {
    if (!grip.widget) return;
    ForEachEnabled<Control>(grip.widget->Object(), [&](Control& control) {
        // A control disabled while held has already been released by its OnDisable, and clearing
        // the flag there keeps it from a second release here.
        if (std::exchange(control.held, false)) control.OnRelease(grip.finger);
    });
}

void FingerRouter::Tell(const Grip& grip, void (Control::*step)(const Finger&)) {
    if (!grip.widget) return;
    ForEachEnabled<Control>(grip.widget->Object(), [&](Control& control) {
        if (!control.held) return;
        control.finger = grip.finger;
        (control.*step)(grip.finger);
    });
}

}  // namespace hm
