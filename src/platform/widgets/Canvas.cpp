/*
 * Converts between canvas and screen positions, and adjusts how the widgets below are placed. A
 * screen canvas passes positions through unchanged; for one in the world, SurfaceToScreen applies
 * Projection and ScreenToSurface inverts it. The canvas is known to Widgets only between OnEnable
 * and OnDisable.
 */
#include "platform/widgets/Canvas.h"

#include <limits>

#include "platform/core/Engine.h"
#include "platform/render/Renderer.h"
#include "platform/render/Screen.h"
#include "platform/scene/Type.h"
#include "platform/widgets/Widgets.h"

namespace hm {

void Canvas::Describe(Type<Canvas>& type) {
    type.Field("inWorld", &Canvas::inWorld).Field("order", &Canvas::order);
}
HM_COMPONENT(Canvas);

float Canvas::ScreenScale() {
    // A 2400 by 1080 screen gives (1.25, 1), so the scale is 1. The floor of one pixel keeps the
    // scale above zero.
    const Vec2 scale = glm::max(Use<Screen>().Size(), 1.0f) / kReferenceSize;
    return std::min(scale.x, scale.y);
}

Rect Canvas::SurfaceToScreen(const Rect& rect) const {
    if (!inWorld) return rect;
    const Mat3 projection = Projection();
    Rect around{Vec2(std::numeric_limits<float>::max()), Vec2(std::numeric_limits<float>::lowest())};
    for (const Vec2 corner : {Vec2(0, 0), Vec2(1, 0), Vec2(1, 1), Vec2(0, 1)}) {
        const Vec3 projected = projection * Vec3(rect.At(corner), 1);
        // One corner at or behind the camera's plane empties the whole result, since dividing by
        // its depth would give a false point.
        if (projected.z <= 0) return {};
        const Vec2 point = Vec2(projected) / projected.z;
        around = {glm::min(around.min, point), glm::max(around.max, point)};
    }
    return around;
}

std::optional<Vec2> Canvas::ScreenToSurface(Vec2 pixels) const {
    if (!inWorld) return pixels;
    const Mat3 projection = Projection();
    // The determinant is negative when the canvas is seen from behind.
    if (glm::determinant(projection) <= 0) return std::nullopt;
    const Vec3 point = inverse(projection) * Vec3(pixels, 1);
    // Here z is one over the depth, so a negative one means the plane is met behind the camera.
    if (point.z <= 0) return std::nullopt;
    return Vec2(point) / point.z;
}

Mat3 Canvas::Projection() const {
    const std::optional<Viewpoint> view = Use<Renderer>().CurrentView();
    // Zero depth and a zero determinant make both conversions come out empty.
    if (!view) return Mat3(0);
    const Mat4 toClip = view->worldToClip * Object().WorldMatrix();
    const Vec2 halfScreen = Use<Screen>().Size() * 0.5f;
    const auto toPixels = [&](Vec4 clip) { return Vec3((Vec2(clip) + clip.w) * halfScreen, clip.w); };
    // Points on the canvas have z = 0, so the third column drops out.
    return {toPixels(toClip[0]), toPixels(toClip[1]), toPixels(toClip[3])};
}

void Canvas::OnEnable() {
    Use<Widgets>().Add(*this);
}

void Canvas::OnDisable() {
    Use<Widgets>().Remove(*this);
}

void Canvas::Adjust(Placement& placement) {
    placement.hidden |= !IsEnabled();
    if (order) {
        placement.order = *order;
        placement.clip.reset();
    }
}

}  // namespace hm
