#pragma once

#include <optional>

#include "platform/math/Color.h"
#include "platform/widgets/Rect.h"

namespace hm {

class Canvas;

/// Where the latest layout put a widget, and what it has inherited from its parents.
struct Placement {
    Rect rect;  ///< In the widget's own units, around its pivot.
    /// To screen pixels from the bottom left corner or, on a canvas in the world, to that canvas's units.
    Mat3 toSurface{1};
    std::optional<Rect> clip;  ///< On the surface.
    const Canvas* rootCanvas = nullptr;
    int order = 0;
    Color tint;
    bool interactable = true;
    bool blocksTouches = true;
    bool hidden = false;

    void ClipToRect() {
        const Rect own = rect.Transformed(toSurface);
        clip = clip ? clip->Intersection(own) : own;
    }
};

}  // namespace hm
