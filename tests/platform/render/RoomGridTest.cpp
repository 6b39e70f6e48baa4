#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "platform/math/Math.h"
#include "platform/render/plan/Room.h"

namespace hm {
namespace {

Room MadeOf(std::initializer_list<Mat4> boxes) {
    Room room;
    for (const Mat4& box : boxes) room.AddBox(box);
    return room;
}

// The grid must find exactly the room that testing every room in order finds. The rooms end just short of
// the grid's cell edges, where a margin carries them into the next cell; two overlap, so that the first
// added must win; one is turned; one is larger than the grid has buckets for; one has no boxes at all.
TEST(RoomGridTest, FindsTheSameRoomAsTestingEveryRoom) {
    const float cell = RoomGrid::kCellSize;
    // The turned room ends 0.55 short of a cell edge, which its walls moved out by the widest margin cross.
    const Mat4 turned = Compose({cell - 0.55f - 1.924f, 1.5f, 0.5f}, FromEuler({0, 30, 0}), {3, 3, 2.5f});
    const std::vector<Room> rooms{
        MadeOf({Compose({cell - 2.05f, 1.5f, 0}, kNoRotation, {3.9f, 3, 4})}),
        MadeOf({turned}),
        MadeOf({Compose({-cell * 2 - 1, 1.5f, -2}, kNoRotation, {4, 3, 3}),
                Compose({-cell * 2 + 1.5f, 1.5f, 1}, FromEuler({0, -45, 0}), {2, 3, 5})}),
        MadeOf({Compose({0, 11, 0}, kNoRotation, {cell * 40, 2, cell * 40})}),
        Room(),
        // A square turned by 45 degrees 0.6 short of a cell edge, which its corner crosses with the widest
        // margin.
        MadeOf({Compose({cell * 2 - 0.6f - 1.41421f, 1.5f, -4}, FromEuler({0, 45, 0}), {2, 3, 2})}),
    };
    RoomGrid grid;
    for (int pass = 0; pass < 2; ++pass) {
        // Cleared and filled again, it must forget the rooms of before.
        grid.Clear();
        if (pass == 0) grid.Add(rooms[2]);
        if (pass == 1) {
            for (const Room& room : rooms) grid.Add(room);
        }
    }
    ASSERT_EQ(grid.Rooms().size(), rooms.size());

    int indoors = 0, mismatches = 0;
    for (const float margin : {-0.3f, 0.0f, 0.3f, RoomGrid::kWidestMargin, 4.5f}) {
        for (const float y : {1.0f, 11.0f}) {
            // Steps of a sixteenth land exactly on the cell edges and on the rooms' walls.
            for (int i = -26 * 16; i <= 18 * 16; ++i) {
                for (int k = -6 * 16; k <= 6 * 16; ++k) {
                    const Vec3 point(float(i) / 16, y, float(k) / 16);
                    const Room* expected = RoomAt(grid.Rooms(), point, margin);
                    const Room* found = grid.At(point, margin);
                    indoors += expected != nullptr;
                    if (found != expected && ++mismatches <= 5) {
                        ADD_FAILURE()
                            << "at " << point.x << ", " << point.y << ", " << point.z << " margin " << margin;
                    }
                }
            }
        }
    }
    EXPECT_EQ(mismatches, 0);
    // The sweep meets rooms and the outdoors alike.
    EXPECT_GT(indoors, 1000);

    // Where the first two overlap, the first wins; a point far beyond the grid or not a number at all is
    // outdoors.
    const Vec3 inBoth = turned * Vec4(0, 0, 0, 1);
    ASSERT_TRUE(rooms[0].Contains(inBoth) && rooms[1].Contains(inBoth));
    EXPECT_EQ(grid.At(inBoth), &rooms[0]);
    for (const float side : {-0.45f, 0.45f}) {
        const Vec3 corner = turned * Vec4(0.45f, 0, side, 1);
        if (!rooms[0].Contains(corner)) {
            EXPECT_EQ(grid.At(corner), &rooms[1]);
        }
    }
    EXPECT_EQ(grid.At({1e30f, 11, 0}), nullptr);
    EXPECT_EQ(grid.At({std::numeric_limits<float>::quiet_NaN(), 1, 0}), nullptr);
}

}  // namespace
}  // namespace hm
