#pragma once

#include <cstdint>
#include <span>

#include "platform/math/Math.h"

namespace hm {

struct Pose {
    Vec3 position{0};
    Quat rotation = kNoRotation;

    bool operator==(const Pose&) const = default;
};

/// A collider's form in metres, centred on its pose.
struct CollisionShape {
    enum class Kind { Box, Capsule, Mesh };

    Kind kind = Kind::Box;
    Vec3 halfSize{0};  ///< Of a box.
    float radius = 0;
    /// From a capsule's centre to the centre of either cap, along y. A sphere is a capsule where this is 0.
    float halfLength = 0;
    std::span<const Vec3> positions;  ///< Of a mesh. They must outlive the collider.
    std::span<const std::uint32_t> indices;
    Vec3 meshScale{1};
};

}  // namespace hm
