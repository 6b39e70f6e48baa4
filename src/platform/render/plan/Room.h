#pragma once

#include <array>
#include <limits>
#include <span>
#include <vector>

#include "platform/math/Bounds.h"

namespace hm {

/// An indoor space made of boxes. It has its own lamps and ambient light, and neither moon nor weather.
class Room {
public:
    /// `toWorld` places the cube from -0.5 to 0.5.
    void AddBox(const Mat4& toWorld);

    /// `margin` moves the walls outwards, but neither floor nor ceiling.
    bool Contains(Vec3 point, float margin = 0) const;
    /// Whether the point is at most `reach` outside in any direction.
    bool IsNear(Vec3 point, float reach) const { return Within(point, Vec3(reach)); }
    const Bounds& Extent() const { return extent; }

    Vec3 ambient{0};
    float seenWithin = std::numeric_limits<float>::max();  ///< From further away it is not drawn, in metres.

private:
    struct Box {
        Mat4 toUnit;
        Vec3 size;
    };

    bool Within(Vec3 point, Vec3 margin) const;

    std::vector<Box> boxes;
    Bounds extent;
};

/// The first of `rooms` that contains the point, or null for outdoors.
const Room* RoomAt(std::span<const Room* const> rooms, Vec3 point, float margin = 0);

/// Finds the same room as `RoomAt` over the rooms added, in the order added, but tests only those whose
/// extent reaches the point's cell of a grid over the ground. Once its lists have grown, it allocates
/// nothing.
class RoomGrid {
public:
    /// Margins up to this are looked up in the grid; wider ones test every room.
    static constexpr float kWidestMargin = 0.5f;
    static constexpr float kCellSize = 8;

    void Clear();
    void Add(const Room& room);
    const Room* At(Vec3 point, float margin = 0) const;
    std::span<const Room* const> Rooms() const { return rooms; }

private:
    static constexpr int kBuckets = 256;

    /// Cells far beyond the world share the outermost, which keeps the lookup correct, if slower.
    static int CellOf(float coordinate);
    static std::size_t BucketOf(int x, int z);

    std::vector<const Room*> rooms;
    /// The rooms that reach each bucket's cells, as indices into `rooms` in increasing order. Cells that
    /// share a bucket share its list.
    std::array<std::vector<int>, kBuckets> buckets;
};

}  // namespace hm
