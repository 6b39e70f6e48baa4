/*
 * Scrolls a child by an offset that ScrollBy keeps between 0 and range. Layout sets the range;
 * fingers, the wheel and leftover velocity change the offset. OnMove adds up the movement, OnHold
 * turns it into a velocity, and OnFrame lets the list glide on once it is released.
 */
#include "platform/widgets/ScrollView.h"

#include <cmath>

#include "platform/core/Time.h"
#include "platform/scene/Type.h"
#include "platform/widgets/paint/Painter.h"

namespace hm {
namespace {

constexpr float kUnitsPerNotch = 120;
constexpr float kBarWidth = 6;
/// Per second: how fast a flung list slows down, and how fast its speed follows the finger's.
constexpr float kFriction = 4;
constexpr float kGrip = 30;
constexpr float kRestingSpeed = 10;

}  // namespace

void ScrollView::Describe(Type<ScrollView>& type) {
    type.Base<Control>().Field("content", &ScrollView::content).Field("barColor", &ScrollView::barColor);
}
HM_COMPONENT(ScrollView);

void ScrollView::OnFrame() {
    if (IsHeld() || std::abs(velocity) < kRestingSpeed) return;
    ScrollBy(velocity * Time::RealDelta());
    velocity *= 1 - Approach(kFriction, Time::RealDelta());
}

bool ScrollView::ArrangeChildren(const Placement& placement) {
    if (!content) return false;
    const Rect& view = placement.rect;
    const Vec2 size = content->Measure(view.Size());
    range = std::max(size.y - view.Size().y, 0.0f);
    // Clamps the offset again, as the content may have shrunk: at 300 with a new range of 200 it
    // becomes 200.
    ScrollBy(0);
    content->PlaceAt(placement, Rect{view.min, view.max + Vec2(0, offset)}.Aligned(size, {{0.5f, 1}}));
    return true;
}

void ScrollView::Paint(Painter& painter, const Rect& rect) {
    if (range <= 0) return;
    const float height = rect.Size().y;
    // The bar takes the share of the height that is in view: 400 of 800 units give a bar of 200.
    painter.DrawRect(rect.Aligned({kBarWidth, height * height / (height + range)}, {{1, 1 - offset / range}}),
                     barColor);
}

bool ScrollView::OnWheel(float notches) {
    velocity = 0;
    ScrollBy(-notches * kUnitsPerNotch);
    return range > 0;
}

void ScrollView::OnMove(const Finger& touching) {
    Widget& view = GetWidget();
    const float moved =
        view.FromScreen(touching.position).y - view.FromScreen(touching.position - touching.movement).y;
    draggedThisFrame += moved;
    ScrollBy(moved);
}

void ScrollView::OnHold(const Finger&) {
    const float seconds = Time::RealDelta();
    // With no time passed, the movement stays stored for the next call. A hold without movement
    // pulls the velocity towards 0.
    if (seconds > 0)
        velocity = mix(velocity, std::exchange(draggedThisFrame, 0) / seconds, Approach(kGrip, seconds));
}

void ScrollView::ScrollBy(float units) {
    offset = clamp(offset + units, 0.0f, range);
}

}  // namespace hm
