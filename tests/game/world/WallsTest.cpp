#include <algorithm>
#include <cmath>

#include "game/world/doors/Door.h"
#include "platform/character/locomotion/CharacterLocomotion.h"
#include "platform/input/Input.h"
#include "platform/input/Key.h"
#include "platform/physics/Physics.h"
#include "platform/render/IndoorVolume.h"
#include "support/GameTest.h"

namespace hm {
namespace {

/// Along each wall of a room, this far apart, the player runs into it.
constexpr float kSpacing = 0.75f;
constexpr float kRunUp = 1.0f;
constexpr float kRunSeconds = 0.8f;
constexpr float kTurns[] = {-50, 0, 50};
/// A door lets the player out, as it should.
constexpr float kDoorway = 1.8f;

/// The player runs into every wall of every room in the town, square on and at a slant, and into every
/// corner. Wherever that leaves the body outside all rooms, away from a door, a wall has a gap.
class WallsTest : public GameTest {
protected:
    static CharacterLocomotion& Body() { return Get<CharacterLocomotion>("Human"); }

    void Run(Vec3 from, Vec3 toward, float turn) {
        Body().SetPositionAndRotation(from, kNoRotation);
        RunFor(0.1f);
        const Vec2 now = Body().LookAngles();
        Body().TurnLook({DeltaAngle(now.y, YawOf(toward - from) + turn), now.x});
        for (const bool down : {true, false}) {
            Use<Input>().FeedKey(*KeyNamed("W"), down);
            Use<Input>().FeedKey(*KeyNamed("Left Shift"), down);
            RunFor(down ? kRunSeconds : 0.1f);
        }
    }
};

TEST_F(WallsTest, NoRunIntoAWallOrACornerEndsOutsideTheRooms) {
    Enter();
    std::vector<const Room*> rooms;
    const std::vector<IndoorVolume*> volumes = FindAll<IndoorVolume>();
    for (IndoorVolume* volume : volumes) rooms.push_back(&volume->Space());
    std::vector<Vec3> doorways;
    for (const Door* door : FindAll<Door>()) doorways.push_back(door->Object().Position());
    const auto byADoor = [&](Vec3 place) {
        return std::ranges::any_of(doorways,
                                   [&](Vec3 door) { return distance(Flat(door), Flat(place)) < kDoorway; });
    };

    int runs = 0;
    for (const IndoorVolume* volume : volumes) {
        const SceneObject& space = volume->Object();
        const Mat4 toWorld = space.WorldMatrix();
        const Vec3 size = space.LocalScale();
        const Vec3 centre(toWorld * Vec4(0, 0, 0, 1));
        // Points on the walls in the room's own space, from -0.5 to 0.5 on each side, corners included.
        std::vector<Vec2> targets;
        for (const auto& [along, length] : {std::pair{0, size.x}, {1, size.z}}) {
            const int steps = std::max(2, static_cast<int>(std::ceil(length / kSpacing)));
            for (int i = 0; i <= steps; ++i) {
                const float share = -0.5f + static_cast<float>(i) / static_cast<float>(steps);
                for (const float side : {-0.5f, 0.5f})
                    targets.push_back(along == 0 ? Vec2(share, side) : Vec2(side, share));
            }
        }
        for (const Vec2 target : targets) {
            const Vec3 wall(toWorld * Vec4(target.x, 0, target.y, 1));
            if (byADoor(wall)) continue;
            Vec3 start = wall + Direction(Flat(centre - wall)) * kRunUp;
            const auto floor = Use<Physics>().Raycast(start + kUp * 1.2f, -kUp, 2, Body().Obstacles());
            if (!floor) continue;
            start.y = floor->point.y + 0.02f;
            if (!RoomAt(rooms, start + kUp, 0)) continue;
            for (const float turn : kTurns) {
                Run(start, wall, turn);
                ++runs;
                const Vec3 end = Body().Object().Position();
                if (!RoomAt(rooms, end + kUp, 0.05f) && !byADoor(end)) {
                    ADD_FAILURE() << space.Parent()->Name() << " of " << space.Parent()->Parent()->Name()
                                  << ": a run from " << start.x << ", " << start.z << " toward " << wall.x
                                  << ", " << wall.z << " ended outside at " << end.x << ", " << end.y << ", "
                                  << end.z;
                }
            }
        }
    }
    EXPECT_GT(runs, 2000);
}

}  // namespace
}  // namespace hm
