/*
 * Works out where widgets lie. Place climbs to the root and, on the way back, has each parent
 * place its children, so a placement rests on fresh ones above it. A child gets its rectangle from
 * a layout such as Stack or from PlaceByAnchor; both end in PlaceAt, which stores the rectangle
 * around the pivot and the matrix to the surface. Screen queries call Place before they read
 * `placement`.
 */
#include "platform/widgets/Widget.h"

#include <cmath>

#include "platform/core/Engine.h"
#include "platform/render/Screen.h"
#include "platform/scene/Type.h"
#include "platform/widgets/Canvas.h"

namespace hm {
namespace {

constexpr float kUnlimitedWidth = 1e6f;

/// The object's scale and its turn about z, followed by a move to `position`.
Mat3 FlatPose(const SceneObject& object, Vec2 position) {
    const Quat rotation = object.LocalRotation();
    const Vec3 scale = object.LocalScale();
    return {Vec3(Vec2(rotation * kRight) * scale.x, 0), Vec3(Vec2(rotation * kUp) * scale.y, 0),
            Vec3(position, 1)};
}

/// Zero where `matrix` has scaled everything to nothing.
Vec2 Undo(const Mat3& matrix, Vec2 point) {
    return glm::determinant(matrix) == 0 ? Vec2(0) : Vec2(inverse(matrix) * Vec3(point, 1));
}

}  // namespace

void Widget::Describe(Type<Widget>& type) {
    type.Field("anchor", &Widget::anchor)
        .Field("pivot", &Widget::pivot)
        .Field("at", &Widget::at)
        .Field("size", &Widget::size, NotNegative)
        .Field("margin", &Widget::margin)
        .Field("fit", &Widget::fit)
        .Field("floating", &Widget::floating)
        .Field("clip", &Widget::clip);
}
HM_COMPONENT(Widget);

void Widget::OnRead(Reader&, const Node&) {
    // A size of zero in data means stretching, for each axis alone: {0, 80} fills the width and is
    // 80 tall.
    stretches = glm::equal(size, Vec2(0));
    if (at) SetAnchoredPosition(*at);
}

Widget& Widget::Of(SceneObject& object) {
    Widget* widget = object.Get<Widget>();
    return widget ? *widget : object.Add<Widget>();
}

void Widget::SetAnchoredPosition(Vec2 position) {
    Object().SetLocalPosition({position, Object().LocalPosition().z});
}

Vec2 Widget::Size() {
    return Place().rect.Size();
}

void Widget::SetSize(Vec2 newSize) {
    size = newSize;
    stretches = glm::bvec2(false);
}

Rect Widget::ScreenRect() {
    Place();
    const Rect onSurface = placement.rect.Transformed(placement.toSurface);
    return placement.rootCanvas ? placement.rootCanvas->SurfaceToScreen(onSurface) : onSurface;
}

Vec2 Widget::ScreenPosition() {
    // The third column is where the matrix takes the origin, which is the pivot.
    const Vec2 onSurface = Place().toSurface[2];
    return placement.rootCanvas ? placement.rootCanvas->SurfaceToScreen({onSurface, onSurface}).min
                                : onSurface;
}

void Widget::SetScreenPosition(Vec2 pixels) {
    if (Widget* parent = ParentWidget()) {
        // Only the difference between two points counts, so the anchor need not be known. Where
        // the parent shows a unit as 2 pixels, moving 100 pixels right adds 50.
        SetAnchoredPosition(AnchoredPosition() + parent->FromScreen(pixels) -
                            parent->FromScreen(ScreenPosition()));
    }
}

Vec2 Widget::FromScreen(Vec2 pixels) {
    Place();
    const Canvas* canvas = placement.rootCanvas;
    return Undo(placement.toSurface, canvas ? canvas->ScreenToSurface(pixels).value_or(Vec2(0)) : pixels);
}

const Placement& Widget::Place() {
    if (Widget* parent = ParentWidget()) {
        parent->Place();
        // PlaceChildren skips inactive children, so a hidden widget is placed on its own, by its
        // anchor.
        Object().IsActiveSelf() ? parent->PlaceChildren() : PlaceByAnchor(parent->placement);
    } else {
        PlaceAsRoot();
    }
    return placement;
}

Vec2 Widget::Measure(Vec2 room) const {
    Vec2 measured = mix(size, glm::max(room, 0.0f), stretches);
    // Width comes first, because the height of wrapped text depends on it. The near endless width
    // keeps the content from wrapping to the offer. `size` is the minimum: 200 stays 200 with
    // content of 120.
    if (Fits(0)) measured.x = std::max(size.x, ContentSize(kUnlimitedWidth).x);
    if (Fits(1)) measured.y = std::max(size.y, ContentSize(measured.x).y);
    return measured;
}

void Widget::PlaceAt(const Placement& parent, const Rect& rect) {
    const Vec2 origin = rect.At(Pivot());
    placement = parent;
    // A rectangle of 100 by 40 with a central pivot becomes (-50, -20) to (50, 20).
    placement.rect = {rect.min - origin, rect.max - origin};
    placement.toSurface = parent.toSurface * FlatPose(Object(), origin);
    ApplyParts();
}

void Widget::PlaceChildren() {
    bool arranged = false;
    ForEachEnabled<WidgetPart>(Object(),
                               [&](WidgetPart& part) { arranged |= part.ArrangeChildren(placement); });
    for (SceneObject* child : Object().Children()) {
        if (!child->IsActiveSelf()) continue;
        // Once a part has arranged the children, only the floating ones keep to their anchors.
        if (Widget& widget = Of(*child); !arranged || widget.floating) widget.PlaceByAnchor(placement);
    }
}

Vec2 Widget::ContentSize(float width) const {
    Vec2 largest(0);
    // The parts share one rectangle, so the largest need on each axis counts, not the sum.
    ForEachEnabled<WidgetPart>(
        Object(), [&](WidgetPart& part) { largest = glm::max(largest, part.ContentSize(width)); });
    return largest;
}

Widget* Widget::ParentWidget() const {
    SceneObject* parent = Object().Parent();
    // A parent outside any canvas does not count, which makes this widget a root.
    return parent && parent->GetInParents<Canvas>() ? &Of(*parent) : nullptr;
}

void Widget::PlaceAsRoot() {
    const Canvas* canvas = Object().Get<Canvas>();
    if (canvas && canvas->IsInWorld()) {
        placement = {.rect = {-size * Pivot(), size * (1.0f - Pivot())}, .rootCanvas = canvas};
        ApplyParts();
        return;
    }
    // The root is measured in canvas units and the matrix leads back to pixels: 1920 by 1080 at
    // scale 2 gives 960 by 540 units.
    const float scale = Canvas::ScreenScale();
    PlaceByAnchor({.rect = {{0, 0}, Use<Screen>().Size() / scale},
                   .toSurface = {{scale, 0, 0}, {0, scale, 0}, {0, 0, 1}},
                   .rootCanvas = canvas});
}

void Widget::PlaceByAnchor(const Placement& parent) {
    const Rect room = parent.rect.Inside(margin);
    const Vec2 measured = Measure(room.Size());
    // A stretching widget is as large as the room, so anchoring it by its pivot makes the two
    // coincide. With anchor 0 and pivot 0.5 in a room 300 wide, it would otherwise start at -150.
    const Vec2 anchorShare = mix(anchor.share, Pivot(), glm::bvec2(Stretches(0), Stretches(1)));
    const Vec2 corner = room.At(anchorShare) + AnchoredPosition() - measured * Pivot();
    PlaceAt(parent, {corner, corner + measured});
}

void Widget::ApplyParts() {
    if (clip) placement.ClipToRect();
    for (const auto& component : Object().Components()) {
        if (auto* part = dynamic_cast<WidgetPart*>(component.get())) part->Adjust(placement);
    }
}

void ReadValue(Reader& reader, const Node& node, Ref<Widget>& value) {
    // Without an object, `value` stays as it was.
    if (SceneObject* object = ReadObjectReference(reader, node)) value = Widget::Of(*object);
}

}  // namespace hm
