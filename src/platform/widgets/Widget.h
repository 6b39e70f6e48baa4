#pragma once

#include "platform/scene/Component.h"
#include "platform/widgets/Placement.h"

namespace hm {

class Node;
class Reader;

/// The rectangle of an object on a canvas, in canvas units with y up. The object's local position is the
/// anchored position, and its scale and its turn about z apply around the pivot, so the ordinary tweens
/// work on widgets. An object without this component fills its parent.
///
/// Layout runs only when something is drawn, touched or asked for.
class Widget final : public Component {
public:
    /// The directions in which the widget takes the size of its text or layout.
    enum class Fit { None, Width, Height, Both };

    static void Describe(Type<Widget>& type);
    void OnRead(Reader& reader, const Node& node);

    /// The object's widget, which is added if it has none.
    static Widget& Of(SceneObject& object);

    /// From the anchor in the parent to the pivot. A layout ignores it.
    Vec2 AnchoredPosition() const { return Object().LocalPosition(); }
    void SetAnchoredPosition(Vec2 position);
    void SetAnchor(Anchor point) { anchor = point; }
    /// The size that it has after layout.
    Vec2 Size();
    /// Ends stretching in both directions.
    void SetSize(Vec2 newSize);

    /// Screen positions are pixels from the bottom left corner. These work on hidden widgets too.
    Rect ScreenRect();
    /// Where the pivot is.
    Vec2 ScreenPosition();
    void SetScreenPosition(Vec2 pixels);
    /// A screen position in the widget's own units, counted from its pivot.
    Vec2 FromScreen(Vec2 pixels);

    /// Lays out this widget and its parents.
    const Placement& Place();
    /// As of the latest layout.
    const Placement& Placed() const { return placement; }

    /// For layouts. `Measure` gives the size that the widget takes when `room` is on offer.
    Vec2 Measure(Vec2 room) const;
    /// Whether it takes all the room on offer along x (0) or y (1).
    bool Stretches(int axis) const { return stretches[axis] && !Fits(axis); }
    bool IsFloating() const { return floating; }
    /// Gives it `rect`, in its parent's units.
    void PlaceAt(const Placement& parent, const Rect& rect);
    void PlaceChildren();

private:
    bool Fits(int axis) const { return fit == Fit::Both || fit == (axis == 0 ? Fit::Width : Fit::Height); }
    Vec2 ContentSize(float width) const;
    Widget* ParentWidget() const;
    void PlaceAsRoot();
    void PlaceByAnchor(const Placement& parent);
    void ApplyParts();
    Vec2 Pivot() const { return pivot.value_or(anchor).share; }

    Anchor anchor;
    std::optional<Anchor> pivot;  ///< The same point as the anchor unless given.
    std::optional<Vec2> at;
    Vec2 size{0};
    Insets margin;
    Fit fit = Fit::None;
    bool floating = false;  ///< Keeps to its anchor inside a layout.
    bool clip = false;      ///< Cuts off what its children draw outside it.

    glm::bvec2 stretches{true};
    Placement placement;
};

/// Any object will do, since every object on a canvas has a rectangle.
void ReadValue(Reader& reader, const Node& node, Ref<Widget>& value);

}  // namespace hm
