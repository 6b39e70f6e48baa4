/*
 * Tells which room, if any, holds a point. A room keeps each box as the inverse of its placement,
 * so that a test is a comparison within a unit cube, made after a coarse check against the extent.
 * `RoomAt` asks the rooms in turn, while `RoomGrid` gets the same answer from lists hashed by
 * ground cell. The grid keeps pointers and reads the extent in `Add`, so a room needs its boxes by
 * then and must stay in place until `Clear`.
 */
#include "platform/render/plan/Room.h"

#include <algorithm>
#include <cmath>
#include <cstdint>

namespace hm {

void Room::AddBox(const Mat4& toWorld) {
    const Vec3 size{length(Vec3(toWorld[0])), length(Vec3(toWorld[1])), length(Vec3(toWorld[2]))};
    // A flat box has no inverse, and `Within` divides by the size.
    if (size.x * size.y * size.z <= 0) return;
    boxes.push_back({inverse(toWorld), size});
    extent.Add(Bounds{Vec3(-0.5f), Vec3(0.5f)}.Transformed(toWorld));
}

bool Room::Contains(Vec3 point, float margin) const {
    return Within(point, {margin, 0, margin});
}

bool Room::Within(Vec3 point, Vec3 margin) const {
    // The corner of a turned box grows by more than its sides do.
    const float reach = std::max(margin.x, 0.0f) * 2;
    if (any(lessThan(point + reach, extent.min)) || any(greaterThan(point - reach, extent.max))) return false;
    return std::ranges::any_of(boxes, [&](const Box& box) {
        // The division brings the margin into the unit cube: 0.5 on an edge of 4 moves the limit
        // from 0.5 to 0.625.
        return all(lessThanEqual(glm::abs(Vec3(Placed(box.toUnit, point))), 0.5f + margin / box.size));
    });
}

const Room* RoomAt(std::span<const Room* const> rooms, Vec3 point, float margin) {
    const auto found =
        std::ranges::find_if(rooms, [&](const Room* room) { return room->Contains(point, margin); });
    return found != rooms.end() ? *found : nullptr;
}

void RoomGrid::Clear() {
    rooms.clear();
    for (std::vector<int>& bucket : buckets) bucket.clear();
}

int RoomGrid::CellOf(float coordinate) {
    constexpr float kFarthest = 1 << 20;
    // Clamped before the cast, as a float outside the range of int has no defined conversion.
    // `floor` sends -4 to cell -1 and 4 to cell 0.
    return int(std::floor(std::clamp(coordinate / kCellSize, -kFarthest, kFarthest)));
}

std::size_t RoomGrid::BucketOf(int x, int z) {
    return (std::uint32_t(x) * 73856093U ^ std::uint32_t(z) * 19349663U) % kBuckets;
}

void RoomGrid::Add(const Room& room) {
    const int index = int(rooms.size());
    rooms.push_back(&room);
    const auto reach = [&](std::vector<int>& bucket) {
        // Several cells of one room can share a bucket. The newest index is the highest, so
        // checking the last entry is enough to avoid duplicates.
        if (bucket.empty() || bucket.back() != index) bucket.push_back(index);
    };
    // A wall moved out by a margin reaches at most twice the margin further, as `Room::Within` has it; a
    // centimetre more stands for rounding.
    const Bounds& extent = room.Extent();
    if (extent.IsEmpty()) return;
    const float grown = kWidestMargin * 2 + 0.01f;
    const int fromX = CellOf(extent.min.x - grown), toX = CellOf(extent.max.x + grown);
    const int fromZ = CellOf(extent.min.z - grown), toZ = CellOf(extent.max.z + grown);
    if (std::int64_t(toX - fromX + 1) * (toZ - fromZ + 1) >= kBuckets) {
        for (std::vector<int>& bucket : buckets) reach(bucket);
        return;
    }
    for (int x = fromX; x <= toX; ++x) {
        for (int z = fromZ; z <= toZ; ++z) reach(buckets[BucketOf(x, z)]);
    }
}

const Room* RoomGrid::At(Vec3 point, float margin) const {
    if (margin > kWidestMargin || !std::isfinite(point.x) || !std::isfinite(point.z))
        return RoomAt(rooms, point, margin);
    // The indices increase, so the first hit is the room that `RoomAt` would return.
    for (const int index : buckets[BucketOf(CellOf(point.x), CellOf(point.z))]) {
        if (rooms[index]->Contains(point, margin)) return rooms[index];
    }
    return nullptr;
}

}  // namespace hm
