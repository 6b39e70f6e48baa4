#pragma once

#include "platform/widgets/WidgetPart.h"

namespace hm {

/// The surface that the widgets below it are drawn on: the screen, or a plane in the world. Disabling a
/// canvas, also one inside another, hides its widgets and leaves their objects active.
class Canvas final : public WidgetPart {
public:
    /// The screen is always at least this large in canvas units, and exactly so in one direction.
    static constexpr Vec2 kReferenceSize{1920, 1080};

    static void Describe(Type<Canvas>& type);

    /// Pixels to a canvas unit on the screen.
    static float ScreenScale();

    bool IsInWorld() const { return inWorld; }
    /// Empty for what lies behind the camera.
    Rect SurfaceToScreen(const Rect& rect) const;
    std::optional<Vec2> ScreenToSurface(Vec2 pixels) const;

    void OnEnable() override;
    void OnDisable() override;
    void Adjust(Placement& placement) override;

private:
    /// Takes (x, y, 1) on a canvas in the world to screen pixels times their depth, and that depth.
    Mat3 Projection() const;

    bool inWorld = false;
    /// A higher order lies on top. Inside another canvas, giving one also frees the widgets from clipping.
    std::optional<int> order;
};

}  // namespace hm
