#include "platform/render/Renderer.h"

#include <algorithm>
#include <map>

#include "platform/geometry/Model.h"
#include "platform/render/Light.h"
#include "platform/render/MeshCombiner.h"
#include "platform/render/MeshRenderer.h"
#include "platform/render/ModelIcon.h"
#include "platform/render/Screen.h"
#include "platform/render/effects/ParticleSystem.h"
#include "platform/render/plan/Patterns.h"
#include "support/EngineTest.h"

namespace hm {
namespace {

class RendererTest : public EngineTest {
protected:
    static const FramePlan& Plan() { return Use<Renderer>().Plan(); }

    static int OpaqueTriangles() {
        int triangles = 0;
        for (const Draw* draw : Plan().opaque) triangles += int(draw->indices.count) / 3;
        return triangles;
    }
};

TEST(WorldSize, LargerScreensDrawTheWorldWithFewerPixelsInTheirOwnShape) {
    const Quality::Settings quality{.worldPixels = 1280 * 720};
    for (const auto& [width, height] : {std::pair{1280, 720}, {800, 600}, {64, 64}}) {
        EXPECT_EQ(WorldSize(width, height, quality), (WorldPicture{width, height}));
    }
    int lastPixels = quality.worldPixels;
    for (const auto& [width, height] : {std::pair{1600, 720}, {1920, 1080}, {2400, 1080}, {3200, 1440}}) {
        const auto [worldWidth, worldHeight, zoom] = WorldSize(width, height, quality);
        EXPECT_NEAR(float(worldWidth) / float(worldHeight), float(width) / float(height), 0.01f) << width;
        // The stretch costs a share of the screen's pixels, so the world gives up the more the larger it is;
        // it never falls to nothing.
        const int pixels = worldWidth * worldHeight;
        EXPECT_LE(pixels, lastPixels) << width;
        EXPECT_GT(pixels, quality.worldPixels / 5) << width;
        lastPixels = pixels;
    }
}

TEST(WorldSize, AWorldOfHalfTheScreenEachWayOrLessIsDrawnInWholeBlocksThatCoverTheScreen) {
    struct Case {
        int width, height, level;
        WorldPicture world;
    };
    for (const auto& [width, height, level, world] : {
             Case{2400, 1080, 0, {600, 270, 4}},
             {2400, 1080, 1, {800, 360, 3}},
             {2401, 1081, 1, {801, 361, 3}},
             {2340, 1080, 1, {780, 360, 3}},
             {1920, 1080, 1, {960, 540, 2}},
             {2732, 2048, 1, {683, 512, 4}},
             {1280, 720, 1, {1280, 720, 1}},
             // Less than twice the level's size each way: stretched smoothly, not halved.
             {2400, 1080, 2, {1431, 644, 1}},
             {1280, 720, 0, {771, 433, 1}},
             {1600, 720, 1, {1239, 558, 1}},
         }) {
        Quality quality;
        quality.SetLevel(level);
        const WorldPicture got = WorldSize(width, height, quality.Current());
        EXPECT_EQ(got, world) << width << "x" << height << " at " << level;
        EXPECT_LE(got.width * got.height, quality.Current().worldPixels) << width << " at " << level;
        if (got.zoom < 2) continue;
        // The blocks reach the screen's edges, and past them by less than one block.
        for (const auto& [screen, drawn] : {std::pair{width, got.width}, {height, got.height}}) {
            EXPECT_GE(drawn * got.zoom, screen) << width << " at " << level;
            EXPECT_LT(drawn * got.zoom - screen, got.zoom) << width << " at " << level;
        }
    }
}

TEST_F(RendererTest, CullsWhatIsBehindInTheFogOrTooSmallToSee) {
    LoadScene(R"(
        scene Test:
          - {name: Eye, Camera: {}}
          - {name: Thing, MeshRenderer: {model: {parts: [{box: 0.05}, {box: 2}]}}}
    )");
    for (const auto& [z, triangles] : {std::pair{4.0f, 24}, {30, 12}, {60, 0}, {-4, 0}}) {
        Object("Thing").SetPosition({0, 0, z});
        EXPECT_EQ(OpaqueTriangles(), triangles) << z;
    }

    // The small box is drawn before the large one while both are, and is what is left out from afar.
    const auto onLargeBox = [](float z) {
        Object("Thing").SetPosition({0, 0, z});
        std::vector<bool> large;
        for (const Draw* draw : Plan().opaque) {
            for (std::uint32_t i = draw->indices.first; i < draw->indices.first + draw->indices.count;
                 i += 3) {
                const Vec3 corner = draw->mesh->vertices[draw->mesh->indices[i]].position;
                large.push_back(std::max({std::abs(corner.x), std::abs(corner.y), std::abs(corner.z)}) >
                                0.5f);
            }
        }
        return large;
    };
    const std::vector<bool> near = onLargeBox(4), far = onLargeBox(30);
    EXPECT_TRUE(std::ranges::is_sorted(near)) << "small first";
    EXPECT_EQ(std::ranges::count(near, false), 12);
    EXPECT_EQ(far, std::vector<bool>(12, true));
}

TEST_F(RendererTest, AFarThingIsDrawnCoarseAndTurnsFineOnlyWellWithinItsDistance) {
    LoadScene(R"(
        scene Test:
          - {name: Eye, Camera: {}}
          - {name: Thing, MeshRenderer: {model: {sphere: 1, sides: 12}, coarseBeyond: 10}}
    )");
    Object("Thing").SetPosition({0, 0, 5});
    const int fine = OpaqueTriangles();
    Object("Thing").SetPosition({0, 0, 11});
    const int coarse = OpaqueTriangles();
    EXPECT_LT(coarse, fine / 2);
    for (const auto& [z, triangles] : {std::pair{9.5f, coarse}, {8, fine}, {9.5f, fine}, {11, coarse}}) {
        Object("Thing").SetPosition({0, 0, z});
        EXPECT_EQ(OpaqueTriangles(), triangles) << z;
    }
}

TEST_F(RendererTest, AnOccluderHidesOnlyWhatLiesWhollyBehindItAndOnlyWhileItIsSurelyDrawn) {
    LoadScene(R"(
        model Block: {box: 4}
        scene Test:
          - {name: Eye, Camera: {}}
          - {name: Wall, position: [0, 0, 6], MeshRenderer: {model: Block, occluders: [{size: 3}]}}
          - {name: Thing, MeshRenderer: {model: {box: 0.5}}}
    )");
    const auto shown = [&](Vec3 place) {
        Object("Thing").SetPosition(place);
        return std::ranges::any_of(
            Plan().opaque, [&](const Draw* draw) { return draw->toWorld == Object("Thing").WorldMatrix(); });
    };
    // Behind the middle, in front, beside, and peeking out past an edge.
    for (const auto& [place, seen] : {std::pair{Vec3(0, 0, 14), false},
                                      {Vec3(0.8f, -0.6f, 20), false},
                                      {Vec3(0, 0, 3), true},
                                      {Vec3(9, 0, 14), true},
                                      {Vec3(4.4f, 0, 14), true},
                                      {Vec3(3.25f, 0, 14), true},
                                      {Vec3(0, 8, 14), true}})
        EXPECT_EQ(shown(place), seen) << place.x << ", " << place.y << ", " << place.z;

    // A wall that shows through, and one seen from within, whose back faces are not drawn, hide nothing.
    Get<MeshRenderer>("Wall").color = Color{1, 1, 1, 0.5f};
    EXPECT_TRUE(shown({0, 0, 14}));
    Get<MeshRenderer>("Wall").color = kWhite;
    Object("Eye").SetPosition({0, 0, 4.2f});
    EXPECT_TRUE(shown({0, 0, 14}));
    Object("Eye").SetPosition({0, 0, 0});
    EXPECT_FALSE(shown({0, 0, 14}));
}

// A combined wall hides what stands wholly behind it, seen from a side that is drawn: not through its
// doorway, not from behind where its back is left out, and not while it shows through.
TEST_F(RendererTest, SceneryWallsHideWhatStandsBehindThemFromTheSideThatIsDrawn) {
    LoadScene(R"(
        material Clear: {blend: Transparent}
        material Bending: {sway: 0.5}
        scene Test:
          - {name: Eye, Camera: {}}
          - name: Town
            CombineOnStart: {}
            children:
              - {name: Front, position: [0, -1, 6],
                 MeshRenderer: {model: {wall: [12, 4, 0.2], openings: [[0, 0, 1.2, 2.2]], omit: [back]}}}
              - {name: Both, position: [30, -1, 6], MeshRenderer: {model: {wall: [12, 4, 0.2]}}}
              - {name: Pane, position: [-30, -1, 6], MeshRenderer: {model: {wall: [12, 4, 0.2], material: Clear}}}
          - {name: Thing, MeshRenderer: {model: {box: 0.4}}}
          - {name: Tree, position: [0, 0, -20], MeshRenderer: {model: {box: 0.4, sway: 1, material: Bending}}}
    )");
    // What the wind bends is hidden only where it stays behind the wall however far it bends.
    Step(1);
    const auto treeShown = [&](Vec3 place) {
        Object("Tree").SetPosition(place);
        Step(1);
        return std::ranges::any_of(
            Plan().opaque, [&](const Draw* draw) { return draw->toWorld == Object("Tree").WorldMatrix(); });
    };
    EXPECT_FALSE(treeShown({2.5f, 0, 12}));
    EXPECT_TRUE(treeShown({1.9f, 0, 12}));
    const auto shown = [&](Vec3 eye, float yaw, Vec3 place) {
        Object("Eye").SetPosition(eye);
        Object("Eye").SetRotation(glm::angleAxis(radians(yaw), kUp));
        Object("Thing").SetPosition(place);
        Step(1);
        return std::ranges::any_of(
            Plan().opaque, [&](const Draw* draw) { return draw->toWorld == Object("Thing").WorldMatrix(); });
    };
    for (const auto& [eye, yaw, place, seen] : {
             std::tuple{Vec3(0), 0.0f, Vec3(2.5f, 0, 12), false},
             {Vec3(0), 0.0f, Vec3(0, -0.3f, 12), true},
             {Vec3(0), 0.0f, Vec3(2.5f, 0, 4), true},
             {Vec3(2, 0, 14), 180.0f, Vec3(2.5f, 0, 1), true},
             {Vec3(32, 0, 14), 180.0f, Vec3(32.5f, 0, 1), false},
             {Vec3(30, 0, 0), 0.0f, Vec3(32.5f, 0, 12), false},
             {Vec3(-30, 0, 0), 0.0f, Vec3(-27.5f, 0, 12), true},
         }) {
        EXPECT_EQ(shown(eye, yaw, place), seen)
            << "from " << eye.x << ", " << eye.z << " at " << place.x << ", " << place.y << ", " << place.z;
    }
}

// From afar a mesh leaves out its small pieces: its occluder still counts while every piece that reaches
// into it is drawn.
TEST_F(RendererTest, AnOccluderCountsFromAfarWhileThePiecesThatReachIntoItAreDrawn) {
    LoadScene(R"(
        model Studded: {parts: [{box: 4}, {box: 0.05, at: [1.9, 1.9, -2]}]}
        model Patched: {parts: [{box: 4}, {box: 0.05, at: [0, 0, -1.45]}]}
        scene Test:
          - {name: Eye, Camera: {}}
          - {name: Wall, position: [0, 0, 12], MeshRenderer: {model: Studded, occluders: [{size: 3}]}}
          - {name: Patched wall, active: false, position: [0, 0, 12], MeshRenderer: {model: Patched, occluders: [{size: 3}]}}
          - {name: Thing, position: [0, 0, 24], MeshRenderer: {model: {box: 0.5}}}
    )");
    const auto shown = [&] {
        return std::ranges::any_of(
            Plan().opaque, [&](const Draw* draw) { return draw->toWorld == Object("Thing").WorldMatrix(); });
    };
    const auto wallTriangles = [&] {
        int triangles = 0;
        for (const Draw* draw : Plan().opaque) {
            if (draw->toWorld != Object("Thing").WorldMatrix()) triangles += int(draw->indices.count) / 3;
        }
        return triangles;
    };
    // Only the stud outside the occluder is left out.
    EXPECT_EQ(wallTriangles(), 12);
    EXPECT_FALSE(shown());
    // A patch that reaches into it, left out, leaves it unsure.
    Object("Wall").SetActive(false);
    Object("Patched wall").SetActive(true);
    EXPECT_EQ(wallTriangles(), 12);
    EXPECT_TRUE(shown());
    // Near, the patch is drawn too.
    Object("Patched wall").SetPosition({0, 0, 5});
    EXPECT_EQ(wallTriangles(), 24);
    EXPECT_FALSE(shown());
}

// A mesh of pieces apart is hidden where each of its pieces is, though its box as a whole is not: two posts
// hide the two ends of a pair, and a middle that shows through the gap between them shows it.
TEST_F(RendererTest, AMeshIsHiddenWhereEachOfItsPiecesIs) {
    LoadScene(R"(
        model Pair: {parts: [{box: 0.5, at: [-4, 0, 0]}, {box: 0.6, at: [4, 0, 0]}]}
        model Trio: {parts: [{box: 0.5, at: [-4, 0, 0]}, {box: 0.6, at: [4, 0, 0]}, {box: 0.3}]}
        scene Test:
          - {name: Eye, Camera: {}}
          - {name: Left post, position: [-2, 0, 8], MeshRenderer: {model: {box: 1.5}, occluders: [{size: 1.5}]}}
          - {name: Right post, position: [2, 0, 8], MeshRenderer: {model: {box: 1.5}, occluders: [{size: 1.5}]}}
          - {name: Pair, position: [0, 0, 16], MeshRenderer: {model: Pair}}
          - {name: Trio, active: false, position: [0, 0, 16], MeshRenderer: {model: Trio}}
    )");
    const auto shown = [&](const char* name) {
        Step(1);
        return std::ranges::any_of(
            Plan().opaque, [&](const Draw* draw) { return draw->toWorld == Object(name).WorldMatrix(); });
    };
    EXPECT_FALSE(shown("Pair"));
    Object("Pair").SetPosition({0, 2, 16});
    EXPECT_TRUE(shown("Pair"));
    Object("Pair").SetActive(false);
    Object("Trio").SetActive(true);
    EXPECT_TRUE(shown("Trio"));
}

TEST_F(RendererTest, TheOpaqueAreDrawnFromTheEyeOutwardsWithTheRoomRoundItBehindWhatStandsInIt) {
    LoadScene(R"(
        scene Test:
          - {name: Eye, Camera: {}}
          - {name: Hall, position: [0, 0, 3], MeshRenderer: {model: {box: [8, 4, 12]}}}
          - {name: Pillar, position: [1, 0, 6], MeshRenderer: {model: {box: [0.5, 3, 0.5]}}}
          - {name: Crate, position: [-1, -1, 2], MeshRenderer: {model: {box: 0.6}}}
          - {name: Tower, position: [0, 0, 16], MeshRenderer: {model: {box: 3}}}
    )");
    const auto order = [&] {
        std::vector<std::string> names;
        for (const Draw* draw : Plan().opaque) {
            for (const char* name : {"Hall", "Pillar", "Crate", "Tower"})
                if (draw->toWorld == Object(name).WorldMatrix()) names.emplace_back(name);
        }
        return names;
    };
    // The hall's far wall lies 9 m ahead, beyond the pillar; the tower stands outside it.
    EXPECT_EQ(order(), (std::vector<std::string>{"Crate", "Pillar", "Hall", "Tower"}));
    // Turned to the side wall, 1.5 m ahead, the eye has the hall before a pillar off to one side nearer it.
    Object("Eye").SetPosition({2.5f, 0, 3});
    Object("Eye").SetRotation(FromEuler({0, 90, 0}));
    Object("Pillar").SetPosition({3.9f, 0, 4});
    Object("Pillar").SetLocalScale({0.4f, 1, 0.4f});
    EXPECT_EQ(order(), (std::vector<std::string>{"Hall", "Pillar"}));
}

TEST_F(RendererTest, ALampLightsOnlyTheDrawsThatItVisiblyBrightens) {
    LoadScene(R"(
        scene Test:
          - {name: Eye, Camera: {}}
          - {name: Lamp, position: [0, 0, 10], Light: {color: "#ffffff", range: 8}}
          - {name: Near, position: [0, 0, 12], MeshRenderer: {model: {box: 1}}}
          - {name: Rim, position: [0, 0, 18.3], MeshRenderer: {model: {box: 1}}}
          - {name: Beyond, position: [0, 0, 19], MeshRenderer: {model: {box: 1}}}
    )");
    const auto lamps = [&](std::string_view name) {
        for (const Draw* draw : Plan().opaque) {
            if (draw->toWorld == Object(name).WorldMatrix()) return draw->lightCount;
        }
        return -1;
    };
    // The rim's nearest face is within the lamp's range, where its light has all but faded.
    EXPECT_EQ(lamps("Near"), 1);
    EXPECT_EQ(lamps("Rim"), 0);
    EXPECT_EQ(lamps("Beyond"), 0);
    Get<Light>("Lamp").intensity = 100;
    EXPECT_EQ(lamps("Rim"), 1);
}

TEST_F(RendererTest, LampsAndFogAreWorkedOutAtTheCornersOnlyOfTrianglesSmallNextToThem) {
    LoadScene(R"(
        scene Test:
          - {name: Eye, Camera: {}}
          - {name: Lamp, position: [0, 0, 3], Light: {color: "#ffffff", range: 8}}
          - {name: Far lamp, position: [0, 0, 16], Light: {color: "#ffffff", range: 8}}
          - {name: Ball, position: [0, 0, 6], MeshRenderer: {model: {sphere: 1, sides: 12}}}
          - {name: Ball by the lamp, position: [0, 0, 15.2], MeshRenderer: {model: {sphere: 1, sides: 12}}}
          - {name: Crate, position: [1, 0, 6], MeshRenderer: {model: {box: 2}}}
          - {name: Crate behind, position: [0, 0, 13], MeshRenderer: {model: {box: 2}}}
          - {name: Far crate, position: [0, 0, 30], MeshRenderer: {model: {box: 2}}}
          - {name: Wall, position: [0, 0, 9], MeshRenderer: {model: {box: [30, 8, 0.2]}}}
    )");
    const auto drawOf = [&](std::string_view name) -> const Draw& {
        for (const Draw* draw : Plan().opaque) {
            if (draw->toWorld == Object(name).WorldMatrix()) return *draw;
        }
        throw std::runtime_error("not drawn");
    };
    // A crate's sides, 2.8 m corner to corner, are too long for the fog 5 m away, and for a lamp 2 m away,
    // but not for the fog 12 m away.
    for (const auto& [name, lamps, atCorners] : {std::tuple{"Ball", 1, true},
                                                 {"Ball by the lamp", 1, false},
                                                 {"Crate", 1, false},
                                                 {"Crate behind", 1, false},
                                                 {"Far crate", 0, true},
                                                 {"Wall", 2, false}}) {
        SCOPED_TRACE(name);
        const Draw& draw = drawOf(name);
        EXPECT_EQ(draw.lightCount, lamps);
        EXPECT_EQ(draw.atCorners, atCorners);
    }
}

TEST_F(RendererTest, OnlyTheLampsTooNearForItsTrianglesAreLitAtEveryPixelOfADraw) {
    // The ball's sides are some 0.3 m long: 4.3 m away, the first lamp is far enough for its light to be
    // worked out at their corners; the second, within the ball, is not, though further from the eye.
    LoadScene(R"(
        scene Test:
          - {name: Eye, Camera: {}}
          - {name: Far, position: [0, 0, 4.5], Light: {color: "#ffffff", range: 10}}
          - {name: Within, position: [0, 0, 10.5], Light: {color: "#ffffff", range: 4}}
          - {name: Ball, position: [0, 0, 10], MeshRenderer: {model: {sphere: 2.4, sides: 24}}}
    )");
    ASSERT_EQ(Plan().opaque.size(), 1u);
    const Draw& draw = *Plan().opaque[0];
    ASSERT_EQ(draw.lightCount, 2);
    EXPECT_FALSE(draw.atCorners);
    EXPECT_EQ(draw.cornerLights, 1);
    EXPECT_EQ(draw.lights[0].position, Object("Within").Position()) << "those at every pixel come first";
}

TEST_F(RendererTest, ARoomsFloorIsDealtInPiecesThatEachMeetOnlyTheLampsThatReachThem) {
    LoadScene(R"(
        scene Test:
          - {name: Eye, position: [0, 1.5, 0.5], Camera: {}}
          - name: Hall
            CombineOnStart: {}
            IndoorVolume: {center: [0, 1.5, 10], size: [6, 3, 20]}
            children:
              - {name: Floor, position: [0, -0.1, 10], MeshRenderer: {model: {box: [6, 0.2, 20]}}}
              - {name: Near, position: [0, 1, 3], Light: {color: "#ffffff", range: 5}}
              - {name: Far, position: [0, 1, 17], Light: {color: "#ffffff", range: 5}}
              - {name: Tag, position: [0, 1, 19], MeshRenderer: {model: {box: 0.1}}}
    )");
    Step(2);
    const std::array lamps{Object("Near").Position(), Object("Far").Position()};

    float area = 0;
    int pieces = 0;
    for (const Draw* draw : Plan().opaque) {
        // The tag, too small to see from here on its own, is shown as it would be with the whole room.
        EXPECT_EQ(draw->indices, (IndexRange{0, std::uint32_t(draw->mesh->indices.size())}));
        // The floor's top, which is what the room holds of it.
        const Mesh& mesh = *draw->mesh;
        Bounds floor;
        for (std::size_t i = 0; i + 2 < draw->indices.count; i += 3) {
            const Vec3 a = mesh.vertices[mesh.indices[i]].position,
                       b = mesh.vertices[mesh.indices[i + 1]].position,
                       c = mesh.vertices[mesh.indices[i + 2]].position;
            const Vec3 facing = cross(b - a, c - a);
            if (std::abs(a.y) > 1e-3f || facing.y == 0) continue;
            // The planner's triangles face along cross(b - a, c - a); a floor turned over is not seen.
            area += facing.y / 2;
            for (const Vec3 corner : {a, b, c}) floor.Add(corner);
        }
        if (floor.IsEmpty()) continue;
        ++pieces;
        SCOPED_TRACE(testing::Message() << "the piece from " << floor.min.z << " to " << floor.max.z);
        EXPECT_LE(draw->lightCount, 1) << "no piece reaches both lamps";
        for (const Vec3 lamp : lamps) {
            const bool lit = std::any_of(draw->lights.begin(), draw->lights.begin() + draw->lightCount,
                                         [&](const PointLight& light) { return light.position == lamp; });
            const float nearest = distance(floor.Closest(lamp), lamp);
            if (nearest < 4) {
                EXPECT_TRUE(lit) << "brightened by the lamp at " << lamp.z;
            } else if (nearest > 5) {
                EXPECT_FALSE(lit) << "out of reach of the lamp at " << lamp.z;
            }
        }
    }
    EXPECT_GT(pieces, 2);
    EXPECT_NEAR(area, 6 * 20, 0.01f) << "the whole floor is drawn, and faces up";
}

float Area(std::span<const Vec2> polygon) {
    float area = 0;
    for (std::size_t i = 0; i < polygon.size(); ++i) {
        const Vec2 from = polygon[i], to = polygon[(i + 1) % polygon.size()];
        area += (from.x * to.y - to.x * from.y) / 2;
    }
    return std::abs(area);
}

/// The smallest convex polygon round the points.
std::vector<Vec2> Hull(std::vector<Vec2> points) {
    std::ranges::sort(points, {}, [](Vec2 point) { return std::pair(point.x, point.y); });
    const auto turnsLeft = [](Vec2 a, Vec2 b, Vec2 c) {
        return (b.x - a.x) * (c.y - a.y) - (b.y - a.y) * (c.x - a.x) > 0;
    };
    std::vector<Vec2> hull;
    for (int pass = 0; pass < 2; ++pass) {
        const std::size_t start = hull.size();
        for (const Vec2 point : points) {
            while (hull.size() >= start + 2 && !turnsLeft(hull[hull.size() - 2], hull.back(), point))
                hull.pop_back();
            hull.push_back(point);
        }
        hull.pop_back();
        std::ranges::reverse(points);
    }
    return hull;
}

TEST(Patterns, ACardCutToItsPatternsOutlineKeepsEveryTexelThatShows) {
    for (const Pattern pattern : {Pattern::Dot, Pattern::Halo, Pattern::Puff, Pattern::Flame, Pattern::Star,
                                  Pattern::Moon, Pattern::Stripes}) {
        SCOPED_TRACE(int(pattern));
        const Picture picture = PaintPattern(pattern);
        const std::span<const Vec2> outline = Outline(pattern);
        const auto inside = [&](Vec2 point) {
            for (std::size_t i = 0; i < outline.size(); ++i) {
                const Vec2 from = outline[i], to = outline[(i + 1) % outline.size()];
                const Vec2 along = to - from, off = point - from;
                // Clockwise, so the inside lies to the right of each side.
                if (along.x * off.y - along.y * off.x > 1e-5f) return false;
            }
            return true;
        };
        const float texel = 2.0f / float(picture.Width());
        int outside = 0;
        std::vector<Vec2> shown;
        for (int y = 0; y < picture.Height(); ++y) {
            for (int x = 0; x < picture.Width(); ++x) {
                if (picture.At(x, y).a == 0) continue;
                // Filtering spreads a texel as far as its neighbours' centres.
                const Vec2 center = Vec2(float(x) + 0.5f, float(picture.Height() - y) - 0.5f) * texel - 1.0f;
                for (const Vec2 corner : {Vec2(-1, -1), Vec2(-1, 1), Vec2(1, 1), Vec2(1, -1)}) {
                    outside += !inside(center + corner * (texel / 2));
                    shown.push_back(center + corner * (texel / 2));
                }
            }
        }
        EXPECT_EQ(outside, 0);

        // Those that leave the corners of the square clear spare them.
        const float area = Area(outline);
        const bool round = pattern != Pattern::Moon && pattern != Pattern::Stripes;
        EXPECT_LE(area, round ? 4 * 0.83f : 4) << "of the square's 4";
        // Every pixel of a card costs alike, however clear: the outline keeps little more than what shows. A
        // glint's four points leave more clear between them than eight corners can cut away.
        if (round && pattern != Pattern::Star) {
            EXPECT_LE(area, 1.2f * Area(Hull(shown)));
        }
    }
}

TEST_F(RendererTest, CombiningMergesSceneryAndSparesWhatHasALifeOfItsOwn) {
    LoadScene(R"(
        model Crate: {box: 1}
        scene Test:
          - {name: Eye, Camera: {}, position: [5, 0, -5]}
          - name: Town
            CombineOnStart: {}
            children:
              - {name: Plain, position: [4, 0, 4], MeshRenderer: {model: Crate}}
              - {name: Lit, position: [6, 0, 4], MeshRenderer: {model: Crate}, Light: {}}
              - {name: Hidden, active: false, position: [5, 0, 2], MeshRenderer: {model: Crate}}
              - name: Door
                KeepSeparate: {}
                children: [{name: Leaf, position: [5, 0, 6], MeshRenderer: {model: Crate}}]
    )");
    Step(2);

    EXPECT_EQ(Plan().opaque.size(), 2u);
    EXPECT_EQ(OpaqueTriangles(), 36);
    EXPECT_EQ(Use<World>().FindObject("Plain"), nullptr);
    EXPECT_NE(Use<World>().FindObject("Lit"), nullptr);
    Object("Hidden").SetActive(true);
    EXPECT_EQ(OpaqueTriangles(), 48);
    Object("Door").SetActive(false);
    EXPECT_EQ(OpaqueTriangles(), 36);
}

TEST_F(RendererTest, AnOwnMaterialChangesOneRendererOnly) {
    LoadScene(R"(
        model Lamp: {box: 1, material: {_EmissionColor: "#ffffff"}}
        scene Test:
          - {name: Eye, Camera: {}}
          - {name: Near, position: [0, 0, 3], MeshRenderer: {model: Lamp}}
          - {name: Far, position: [0, 0, 6], MeshRenderer: {model: Lamp}}
    )");
    Get<MeshRenderer>("Near").OwnMaterial(0).SetEmitting(false);

    EXPECT_EQ(Get<MeshRenderer>("Near").OwnMaterial(0).CurrentLook().emission, Vec3(0));
    EXPECT_EQ(Plan().opaque.at(0)->look.emission, Vec3(0));
    EXPECT_EQ(Plan().opaque.at(1)->look.emission, Vec3(1));
}

TEST_F(RendererTest, SnowFallsAllRoundAHouseButNotInIt) {
    LoadScene(R"(
        scene Test:
          - {name: Eye, Camera: {}, position: [0, 0, -20]}
          - {name: House, IndoorVolume: {size: 6}}
          - {name: Snow, ParticleSystem: {material: {blend: Transparent}, weather: 2000, box: 12, size: 0.01, velocity: [0, -1, 0]}}
    )");
    RunFor(2);

    const Mesh& flakes = *Plan().blended.at(0)->mesh;
    EXPECT_GT(flakes.vertices.size(), 2000u);
    for (const MeshVertex& vertex : flakes.vertices) {
        ASSERT_FALSE((Bounds{Vec3(-2.9f), Vec3(2.9f)}.Contains(vertex.position)));
    }
}

TEST_F(RendererTest, ParticlesFollowTheSimulationSpeedAndOutliveAStop) {
    LoadScene("scene Test: [{name: Fire, ParticleSystem: {rate: 10, lifetime: 2, simulationSpeed: 0.5}}]");
    auto& fire = Get<ParticleSystem>("Fire");
    RunFor(1.9f);
    EXPECT_EQ(fire.LivingCount(), 10);
    fire.Stop();
    RunFor(1);
    EXPECT_EQ(fire.LivingCount(), 10);
    RunFor(3.1f);
    EXPECT_EQ(fire.LivingCount(), 0);
}

TEST_F(RendererTest, ParticlesFadeAwayAsTheyComeWithinTheirOwnSizeOfTheEye) {
    LoadScene(R"(
        scene Test:
          - {name: Eye, Camera: {}}
          - {name: Puffs, ParticleSystem: {burst: 4, box: 0, size: 2, lifetime: 10}}
    )");
    const auto cards = [&](float z) {
        Object("Eye").SetPosition({0, 0, -z});
        int triangles = 0;
        for (const auto* list : {&Plan().opaque, &Plan().blended}) {
            for (const Draw* draw : *list) triangles += int(draw->indices.count) / 3;
        }
        return triangles / 2;
    };
    RunFor(0.1f);
    for (const auto& [z, shown] : {std::pair{10.0f, 4}, {3.0f, 4}, {1.5f, 0}, {0.3f, 0}})
        EXPECT_EQ(cards(z), shown) << z;
}

TEST_F(RendererTest, OnlyCardsDrawnAtLeastAsLargeAsTheirTextureAreMarkedAsNeedingNoSmallerCopies) {
    // Cards 2 m across from 5 m to 30 m away: some 250 pixels across on a screen 720 high at the near end,
    // some 40 at the far one, where the texture's 64 texels must be shrunk.
    LoadScene(R"(
        material Glow: {blend: Additive, texture: Dot, lit: false}
        material Smoke: {blend: Transparent, texture: Puff, lit: false}
        material Veil: {blend: Transparent, lit: false}
        scene Test:
          - {name: Eye, Camera: {fieldOfView: 60}, Atmosphere: {fogEnd: 60}}
          - {name: Sparks, position: [0, 0, 17.5], ParticleSystem: {material: Glow, burst: 24, box: [0, 0, 25], size: 2, lifetime: 10, fade: [0, 0]}}
          - {name: Smoke, position: [0, 0, 17.5], ParticleSystem: {material: Smoke, burst: 24, box: [0, 0, 25], size: 2, lifetime: 10, fade: [0, 0]}}
          - {name: Near smoke, position: [0, 0, 6], ParticleSystem: {material: Smoke, burst: 4, box: [0, 0, 2], size: 2, lifetime: 10, fade: [0, 0]}}
          - {name: Near lamp, position: [1, 0, 6], Light: {range: 1, halo: 3}}
          - {name: Far lamp, position: [1, 0, 45], Light: {range: 1, halo: 0.5}}
          - {name: Veil, position: [3, 0, 10], MeshRenderer: {model: {panel: 1, material: Veil}}}
    )");
    Use<Screen>().width = 1280;
    Use<Screen>().height = 720;
    RunFor(0.1f);
    // The sparks' near cards are drawn apart, with the texture at its own size; the smoke's must keep their
    // order, so they are so only where all of them are large. Halos go apart as the sparks do.
    struct Cards {
        int large = 0, small = 0;
        float nearestSmall = 1e9f, farthestLarge = 0;
    };
    std::map<Pattern, Cards> seen;
    for (const Draw* draw : Plan().blended) {
        const std::span<const MeshVertex> corners = draw->mesh->vertices;
        Cards& cards = seen[draw->look.texture];
        for (std::size_t i = 0; i < corners.size(); i += Outline(draw->look.texture).size()) {
            const float depth = corners[i].position.z;
            if (draw->magnified) {
                ++cards.large;
                cards.farthestLarge = std::max(cards.farthestLarge, depth);
            } else {
                ++cards.small;
                cards.nearestSmall = std::min(cards.nearestSmall, depth);
            }
        }
    }
    EXPECT_GT(seen[Pattern::Dot].large, 4);
    EXPECT_GT(seen[Pattern::Dot].small, 4);
    EXPECT_EQ(seen[Pattern::Dot].large + seen[Pattern::Dot].small, 24);
    EXPECT_LT(seen[Pattern::Dot].farthestLarge, 22.0f) << "no card under some 80 pixels across is apart";
    EXPECT_GT(seen[Pattern::Dot].nearestSmall, 8.0f) << "nor one over some 200 kept with the small";
    EXPECT_EQ(seen[Pattern::Puff].large, 4) << "the near smoke, all of it large";
    EXPECT_EQ(seen[Pattern::Puff].small, 24);
    EXPECT_EQ(seen[Pattern::Halo].large, 1);
    EXPECT_EQ(seen[Pattern::Halo].small, 1);

    // Both parts of the sparks come where the whole would among what is laid over: after a veil further
    // away than its nearest cards, though the small ones lie beyond it.
    std::vector<std::size_t> sparks;
    std::size_t veil = 0;
    for (std::size_t i = 0; i < Plan().blended.size(); ++i) {
        const Pattern texture = Plan().blended[i]->look.texture;
        if (texture == Pattern::Dot) sparks.push_back(i);
        if (texture == Pattern::None) veil = i;
    }
    ASSERT_EQ(sparks.size(), 2u);
    EXPECT_GT(sparks[0], veil);
}

TEST_F(RendererTest, AnIconShowsTheModelUprightAndFitted) {
    AddData(R"(
        model Buoy:
          icon: 0
          parts: [{box: 0.01, at: [5, 0.01, 0], color: "#ff0000"}, {box: 0.01, at: [5, 0, 0], color: "#0000ff"}]
    )");
    const Picture icon = PaintModelIcon(*FindAsset<Model>("Buoy"), 40);

    EXPECT_GT(icon.At(20, 4).r, 150);
    EXPECT_GT(icon.At(20, 35).b, 150);
    EXPECT_EQ(icon.At(4, 20).a, 0);
}

}  // namespace
}  // namespace hm
