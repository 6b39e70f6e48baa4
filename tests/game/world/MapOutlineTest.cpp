#include <fmt/format.h>

#include "backends/sdl/SdlSvgRasteriser.h"
#include "platform/content/Asset.h"
#include "platform/radar/RadarChart.h"
#include "platform/render/IndoorVolume.h"
#include "platform/widgets/paint/Drawing.h"
#include "support/GameTest.h"

namespace hm {
namespace {

/// The drawing is painted this many pixels to a metre.
constexpr int kPixelsPerMetre = 10;
/// Half a wall and the body's radius: no nearer to a room's box than this can the player stand.
constexpr float kNearestToTheBox = 0.12f + 0.3f;
/// Rooms this far below the ground lie under the town, and the map does not show them.
constexpr float kUnderground = -1.5f;

/// Roofs are drawn light and warm, in full or shaded; ground, streets, outlines and trees are dark or blue.
bool IsRoof(Pixel pixel) {
    return pixel.r > 150 && pixel.r > pixel.b + 20;
}

using MapOutlineTest = GameTest;

/// Wherever the player can stand in a room of the town, the map has a roof under the pointer: the map never
/// puts someone who is indoors out in the snow, nor on the outline of a building.
TEST_F(MapOutlineTest, EveryRoomLiesWithinABuildingOnTheMap) {
    Enter();
    const RadarChart* chart = FindAsset<RadarChart>("Town");
    ASSERT_TRUE(chart && chart->drawing);
    const Rect area = chart->Area();
    const Vec2 pixels = area.Size() * float(kPixelsPerMetre);
    const Picture map =
        SdlSvgRasteriser().Rasterise(chart->drawing.GetDrawing()->svg, int(pixels.x), int(pixels.y));
    ASSERT_FALSE(map.IsEmpty());
    const auto roofAt = [&](Vec3 place) {
        const int x = int((place.x - area.min.x) * kPixelsPerMetre);
        const int y = int((area.max.y - place.z) * kPixelsPerMetre);
        return x >= 0 && y >= 0 && x < map.Width() && y < map.Height() && IsRoof(map.At(x, y));
    };

    int checked = 0;
    for (const IndoorVolume* volume : FindAll<IndoorVolume>()) {
        const SceneObject& space = volume->Object();
        if (space.Position().y < kUnderground) continue;
        const Mat4 toWorld = space.WorldMatrix();
        const Vec3 size = space.LocalScale();
        // The corners and the middles of the sides of where a body can stand, in the room's own space.
        const Vec2 reach = Vec2(0.5f) - Vec2(kNearestToTheBox) / Vec2(size.x, size.z);
        for (const float x : {-reach.x, 0.0f, reach.x}) {
            for (const float z : {-reach.y, 0.0f, reach.y}) {
                const Vec3 place(toWorld * Vec4(x, 0, z, 1));
                ++checked;
                EXPECT_TRUE(roofAt(place))
                    << space.Parent()->Name() << " of " << space.Parent()->Parent()->Name()
                    << ": no building under " << place.x << ", " << place.z;
            }
        }
    }
    EXPECT_GT(checked, 200);
}

}  // namespace
}  // namespace hm
