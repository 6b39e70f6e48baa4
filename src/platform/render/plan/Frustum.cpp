/*
 * Takes six planes from the matrix, then rejects a box or sphere that lies wholly behind one of
 * them.
 */
#include "platform/render/plan/Frustum.h"

#include <algorithm>

namespace hm {

Frustum::Frustum(const Mat4& worldToClip) {
    const Mat4 rows = transpose(worldToClip);
    for (int i = 0; i < int(planes.size()); ++i) {
        // Index 3 gives w - y, at least 0 in view.
        const Vec4 plane = rows[3] + rows[i / 2] * (i % 2 == 0 ? 1.0f : -1.0f);
        // The offset is scaled too, so distances compare with a radius.
        planes[i] = plane / length(Vec3(plane));
    }
}

bool Frustum::Touches(const Bounds& box) const {
    const Vec3 center = box.Center(), half = box.Extents();
    return !box.IsEmpty() && std::ranges::all_of(planes, [&](const Vec4& plane) {
        // Half extents (1, 2, 3) reach 2.2 along the normal (0.6, 0.8, 0).
        return dot(Vec3(plane), center) + plane.w >= -dot(glm::abs(Vec3(plane)), half);
    });
}

bool Frustum::Touches(Vec3 center, float radius) const {
    return std::ranges::all_of(
        planes, [&](const Vec4& plane) { return dot(Vec3(plane), center) + plane.w >= -radius; });
}

}  // namespace hm
