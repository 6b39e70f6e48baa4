#pragma once

#include <array>

#include "platform/math/Bounds.h"

namespace hm {

/// The volume that a projection shows.
class Frustum {
public:
    Frustum() : Frustum(Mat4(1)) {}
    explicit Frustum(const Mat4& worldToClip);

    /// Never false for what is in view, but can be true just outside a corner.
    bool Touches(const Bounds& box) const;
    bool Touches(Vec3 center, float radius) const;

private:
    std::array<Vec4, 6> planes;  ///< Unit normals that point inwards, and offsets.
};

}  // namespace hm
