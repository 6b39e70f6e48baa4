#pragma once

#include <limits>

#include "platform/math/Math.h"

namespace hm {

/// An axis-aligned box; empty until something is added.
struct Bounds {
    Vec3 min{std::numeric_limits<float>::max()};
    Vec3 max{std::numeric_limits<float>::lowest()};

    bool IsEmpty() const { return min.x > max.x; }
    Vec3 Center() const { return (min + max) * 0.5f; }
    /// Half the size.
    Vec3 Extents() const { return (max - min) * 0.5f; }
    Vec3 Closest(Vec3 point) const { return glm::min(glm::max(point, min), max); }
    bool Contains(Vec3 point) const { return !IsEmpty() && Closest(point) == point; }
    /// Whether the two share a point, their faces included.
    bool Overlaps(const Bounds& other) const {
        return glm::all(glm::lessThanEqual(min, other.max)) && glm::all(glm::lessThanEqual(other.min, max));
    }

    void Add(Vec3 point) { Add({point, point}); }
    void Add(const Bounds& other) {
        min = glm::min(min, other.min);
        max = glm::max(max, other.max);
    }

    /// The box around this one after `matrix` has moved it.
    Bounds Transformed(const Mat4& matrix) const {
        if (IsEmpty()) return {};
        const Vec3 center = matrix * Vec4(Center(), 1);
        const Vec3 half = Extents();
        const Vec3 reach =
            glm::abs(matrix[0]) * half.x + glm::abs(matrix[1]) * half.y + glm::abs(matrix[2]) * half.z;
        return {center - reach, center + reach};
    }
};

}  // namespace hm
