#pragma once

#include "platform/widgets/Widget.h"

namespace hm {

class Painter;

/// A component that draws in, arranges or reacts to the rectangle of its object's widget.
class WidgetPart : public Component {
public:
    Widget& GetWidget() const { return Widget::Of(Object()); }

    /// Changes what the widget and its children inherit. The only step that a disabled part takes, too.
    virtual void Adjust(Placement&) {}
    /// The size that the part needs, given a width.
    virtual Vec2 ContentSize(float /*width*/) { return {0, 0}; }
    /// Returns true if it has placed the children that are not floating.
    virtual bool ArrangeChildren(const Placement&) { return false; }
    virtual void Paint(Painter&, const Rect&) {}
    /// Whether a finger at `point` stops here. Both are in the widget's own units.
    virtual bool Catches(const Rect&, Vec2 /*point*/) const { return false; }
};

/// Calls `visit` for each enabled component of the object that is a `Part`.
template <class Part, class Visit>
void ForEachEnabled(const SceneObject& object, Visit visit) {
    // By position: a visit may add components.
    for (std::size_t i = 0; i < object.Components().size(); ++i) {
        auto* part = dynamic_cast<Part*>(object.Components()[i].get());
        if (part && part->IsEnabled()) visit(*part);
    }
}

/// Calls `visit` for the widget of each child that a layout places.
template <class Visit>
void ForEachLaidOutChild(const SceneObject& object, Visit visit) {
    for (SceneObject* child : object.Children()) {
        if (!child->IsActiveSelf()) continue;
        if (Widget& widget = Widget::Of(*child); !widget.IsFloating()) visit(widget);
    }
}

}  // namespace hm
