#include "platform/render/plan/Room.h"

#include <algorithm>

namespace hm {

void Room::AddBox(const Mat4& toWorld) {
    const Vec3 size{length(Vec3(toWorld[0])), length(Vec3(toWorld[1])), length(Vec3(toWorld[2]))};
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
        return all(lessThanEqual(glm::abs(Vec3(box.toUnit * Vec4(point, 1))), 0.5f + margin / box.size));
    });
}

const Room* RoomAt(std::span<const Room* const> rooms, Vec3 point, float margin) {
    const auto found =
        std::ranges::find_if(rooms, [&](const Room* room) { return room->Contains(point, margin); });
    return found != rooms.end() ? *found : nullptr;
}

}  // namespace hm
