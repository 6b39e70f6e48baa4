#include "platform/widgets/Control.h"

#include "platform/core/Engine.h"
#include "platform/scene/Type.h"
#include "platform/widgets/Widgets.h"

namespace hm {
namespace {

/// A thumb rolls a little as it lifts.
constexpr float kLiftMargin = 16;

}  // namespace

void Control::Describe(Type<Control>& type) {
    type.Field("interactable", &Control::interactable)
        .Field("touchMargin", &Control::touchMargin)
        .Operation("SetInteractable", &Control::SetInteractable);
}

void Control::OnDisable() {
    if (!std::exchange(held, false)) return;
    finger.cancelled = true;
    OnRelease(finger);
}

bool Control::IsTap(const Finger& lifted) const {
    if (lifted.cancelled || !interactable) return false;
    Widget& widget = GetWidget();
    const Vec2 point = widget.FromScreen(lifted.position);
    // A control that moves away under a resting finger has still been tapped.
    return widget.Placed().interactable &&
           (!lifted.dragging || Catches(widget.Placed().rect.Grown(kLiftMargin), point));
}

bool Control::IsHovered() const {
    const Widget* hovered = Use<Widgets>().Hovered();
    return hovered && &hovered->Object() == &Object();
}

}  // namespace hm
