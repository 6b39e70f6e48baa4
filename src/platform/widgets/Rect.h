#pragma once

#include "platform/widgets/Anchor.h"

namespace hm {

/// A rectangle from its bottom left to its top right corner.
struct Rect {
    Vec2 min{0}, max{0};

    static Rect Around(Vec2 center, Vec2 size) { return {center - size * 0.5f, center + size * 0.5f}; }

    Vec2 Size() const { return max - min; }
    Vec2 Center() const { return (min + max) * 0.5f; }
    /// The point at a share of the width and of the height.
    Vec2 At(Vec2 share) const { return min + Size() * share; }
    bool IsEmpty() const { return max.x <= min.x || max.y <= min.y; }
    bool Contains(Vec2 point) const {
        return point.x >= min.x && point.x <= max.x && point.y >= min.y && point.y <= max.y;
    }
    bool Contains(const Rect& other) const { return Contains(other.min) && Contains(other.max); }
    Rect Intersection(const Rect& other) const {
        return {glm::max(min, other.min), glm::min(max, other.max)};
    }
    Rect Grown(float margin) const { return {min - margin, max + margin}; }
    Rect Inside(const Insets& insets) const { return {min + insets.bottomLeft, max - insets.topRight}; }
    /// A rectangle of `size` pushed to the side of this one that `anchor` names.
    Rect Aligned(Vec2 size, Anchor anchor) const {
        const Vec2 corner = At(anchor.share) - size * anchor.share;
        return {corner, corner + size};
    }

    /// The rectangle around this one after `matrix` has moved it.
    Rect Transformed(const Mat3& matrix) const {
        const Vec2 size = Size();
        return Around(matrix * Vec3(Center(), 1),
                      glm::abs(matrix[0]) * size.x + glm::abs(matrix[1]) * size.y);
    }

    bool operator==(const Rect&) const = default;
};

}  // namespace hm
