#include "platform/render/plan/Occlusion.h"

#include <gtest/gtest.h>

#include <cmath>
#include <glm/ext/matrix_clip_space.hpp>

#include "platform/math/Math.h"

namespace hm {
namespace {

// The eye at the origin looks along +z, as a camera does.
Occlusion LookingAt(const Solid& solid) {
    Occlusion occlusion;
    occlusion.Begin(glm::perspectiveLH_NO(radians(60.0f), 16.0f / 9.0f, 0.1f, 100.0f));
    solid.round ? occlusion.AddSolid(BallPoints(solid.box, Mat4(1)))
                : occlusion.AddSolid(PillarPoints(solid.box, Mat4(1)));
    return occlusion;
}

Bounds Around(Vec3 center, float size) {
    return {center - size / 2, center + size / 2};
}

// A solid fills its outline no deeper than the deepest point on it: what lies behind its front there is
// hidden, also nearer than its back; what stands in front of it, beside it or past its outline is not.
TEST(OcclusionTest, ASolidHidesWhatLiesBehindItsFrontWithinItsOutline) {
    struct Case {
        const char* what;
        Vec3 center;
        float size;
        bool hidden;
    };
    for (const bool round : {true, false}) {
        const Occlusion occlusion = LookingAt({Around({0, 0, 6}, 3), round});
        for (const auto& [what, center, size, hidden] : {
                 Case{"far behind", {0.3f, 0.2f, 12}, 0.5f, true},
                 {"behind the middle, nearer than the back", {0, 0, 7}, 0.2f, true},
                 {"in front", {0, 0, 4}, 0.2f, false},
                 {"in its front half", {0, 0, 4.7f}, 0.2f, false},
                 {"beside", {2.6f, 0, 7}, 0.2f, false},
                 {"larger than the outline", {0, 0, 12}, 5, false},
             }) {
            EXPECT_EQ(occlusion.Hides(Around(center, size)), hidden) << what << (round ? ", round" : "");
        }
    }
}

// A solid fills the cells that lie wholly within its outline, also where only one does, and wherever it
// stands in the view; one smaller than a cell fills none.
TEST(OcclusionTest, ASolidFillsTheCellsWithinItsOutlineHoweverFew) {
    struct Case {
        Vec2 cell;     ///< Where its middle falls, in cells across and up.
        float across;  ///< In cells, at its middle's depth.
        bool hidden;   ///< Whether a speck behind its middle is.
    };
    // At this depth a cell is as wide as it is high.
    const float depth = 6, cellMetres = depth * std::tan(radians(30.0f)) / (Occlusion::kRows / 2.0f);
    for (const bool round : {false, true}) {
        for (const auto& [cell, across, hidden] : {
                 Case{{64, 36}, 2.4f, true},
                 {{64.5f, 36.5f}, 1.9f, true},
                 {{64.5f, 36.5f}, 0.9f, false},
                 {{100.5f, 60.5f}, 2.4f, true},
                 {{0.5f, 0.5f}, 1.9f, true},
                 {{127.5f, 71.5f}, 1.9f, true},
             }) {
            // Round solids fill less of their box, so theirs is larger.
            const float size = across * cellMetres * (round ? 1.3f : 1);
            const Vec3 middle((cell.x - Occlusion::kColumns / 2.0f) * cellMetres,
                              (cell.y - Occlusion::kRows / 2.0f) * cellMetres, depth);
            // Placed where it stands, from a box round its own middle.
            Occlusion occlusion;
            occlusion.Begin(glm::perspectiveLH_NO(radians(60.0f), 16.0f / 9.0f, 0.1f, 100.0f));
            const Mat4 toWorld = Compose(middle, kNoRotation, Vec3(1));
            round ? occlusion.AddSolid(BallPoints(Around(Vec3(0), size), toWorld))
                  : occlusion.AddSolid(PillarPoints(Around(Vec3(0), size), toWorld));
            EXPECT_EQ(occlusion.Hides(Around(middle * 2.0f, 0.01f)), hidden)
                << cell.x << ", " << cell.y << " across " << across << (round ? ", round" : "");
        }
    }
}

// A flat face fills each cell as deep as it lies there: a wall that runs away from the eye hides what stands
// behind its near end long before its far end; one that runs past the eye still hides behind what is in
// view of it; and a speck in front of it, or past its edge, shows.
TEST(OcclusionTest, AFaceHidesWhatLiesBehindItWhereverItIsSeenFrom) {
    struct Case {
        const char* what;
        std::array<Vec3, 4> corners;
        Vec3 speck;
        bool hidden;
    };
    // Upright, facing the eye, 4 m wide and 3 m high, 5 m off.
    const std::array<Vec3, 4> across{Vec3(-2, -1.5f, 5), Vec3(-2, 1.5f, 5), Vec3(2, 1.5f, 5),
                                     Vec3(2, -1.5f, 5)};
    // Upright on the right, running from 1 m to 40 m off, and from 4 m behind the eye to 40 m.
    const std::array<Vec3, 4> away{Vec3(1, -1.5f, 1), Vec3(1, 1.5f, 1), Vec3(1, 1.5f, 40),
                                   Vec3(1, -1.5f, 40)};
    const std::array<Vec3, 4> past{Vec3(1, -1.5f, -4), Vec3(1, 1.5f, -4), Vec3(1, 1.5f, 40),
                                   Vec3(1, -1.5f, 40)};
    for (const auto& [what, corners, speck, hidden] : {
             Case{"behind the middle", across, {0.5f, 0.3f, 5.3f}, true},
             {"in front of the middle", across, {0.5f, 0.3f, 4.7f}, false},
             {"past its edge", across, {3.6f, 0, 8}, false},
             {"behind the near end of one that runs away", away, {1.6f, 0, 3}, true},
             {"in front of its far end, beside its near end", away, {0.8f, 0, 3}, false},
             {"behind one that runs past the eye", past, {1.6f, 0, 3}, true},
         }) {
        Occlusion occlusion;
        occlusion.Begin(glm::perspectiveLH_NO(radians(60.0f), 16.0f / 9.0f, 0.1f, 100.0f));
        occlusion.AddFace(corners);
        EXPECT_EQ(occlusion.Hides(Around(speck, 0.05f)), hidden) << what;
    }
}

// Two faces that meet fill together the cells that their shared edge runs through, so that what lies
// behind the edge is hidden; where a gap, however narrow, parts them, it shows through.
TEST(OcclusionTest, FacesThatMeetFillTheCellsAlongTheirEdgeTogether) {
    // A wall 5 m off, and a ceiling that meets its top at a slant, so that their edge runs through cells.
    const auto seen = [](float gap, Vec3 speck) {
        Occlusion occlusion;
        occlusion.Begin(glm::perspectiveLH_NO(radians(60.0f), 16.0f / 9.0f, 0.1f, 100.0f));
        occlusion.AddFace(
            std::array{Vec3(-3, -1.5f, 5), Vec3(-3, 0.537f, 5), Vec3(3, 0.537f, 5), Vec3(3, -1.5f, 5)});
        occlusion.AddFace(std::array{Vec3(-3, 0.537f + gap, 5), Vec3(-3, 0.537f + gap, 1),
                                     Vec3(3, 0.537f + gap, 1), Vec3(3, 0.537f + gap, 5)});
        return !occlusion.Hides(Around(speck, 0.02f));
    };
    // Behind the edge, at 12 m: its line is at 0.537 * 12 / 5 there.
    const Vec3 behindEdge(0.31f, 0.537f * 12 / 5, 12);
    EXPECT_FALSE(seen(0, behindEdge));
    EXPECT_TRUE(seen(0.01f, behindEdge));
    EXPECT_FALSE(seen(0, {0.31f, -1, 12}));
}

// A box is hidden where its own outline on the screen is covered, not the rectangle round it: a diamond
// behind a diamond.
TEST(OcclusionTest, ABoxIsHiddenWhereItsOutlineIsCoveredThoughNotTheRectangleRoundIt) {
    Occlusion occlusion;
    occlusion.Begin(glm::perspectiveLH_NO(radians(60.0f), 16.0f / 9.0f, 0.1f, 100.0f));
    occlusion.AddFace(std::array{Vec3(0, -2, 5), Vec3(-2, 0, 5), Vec3(0, 2, 5), Vec3(2, 0, 5)});
    const Mat4 turned = Compose(Vec3(0, 0, 10), glm::angleAxis(radians(45.0f), kForward), Vec3(1));
    EXPECT_TRUE(occlusion.Hides(Around(Vec3(0), 4), turned));
    EXPECT_FALSE(occlusion.Hides(Around(Vec3(0), 4), Compose(Vec3(0, 0, 10), kNoRotation, Vec3(1))));
}

// A box that reaches round the eye, out of sight, is judged by its part in sight: hidden where that lies
// behind a wall, shown where some of it comes in sight in front of the wall.
TEST(OcclusionTest, ABoxThatReachesRoundTheEyeIsJudgedByItsPartInSight) {
    Occlusion occlusion;
    occlusion.Begin(glm::perspectiveLH_NO(radians(60.0f), 16.0f / 9.0f, 0.1f, 100.0f));
    occlusion.AddFace(std::array{Vec3(-10, -5, 5), Vec3(-10, 5, 5), Vec3(10, 5, 5), Vec3(10, -5, 5)});
    EXPECT_TRUE(occlusion.Hides({{6, -0.5f, -3}, {8, 0.5f, 12}}));
    EXPECT_FALSE(occlusion.Hides({{3, -0.5f, -3}, {8, 0.5f, 12}}));

    // Round the eye itself, whatever it holds may stand right in front of it, nearer than any wall.
    Occlusion close;
    close.Begin(glm::perspectiveLH_NO(radians(60.0f), 16.0f / 9.0f, 0.1f, 100.0f));
    close.AddFace(std::array{Vec3(-10, -5, 0.5f), Vec3(-10, 5, 0.5f), Vec3(10, 5, 0.5f), Vec3(10, -5, 0.5f)});
    EXPECT_FALSE(close.Hides({{-1, -1, -1}, {1, 1, 3}}));
    EXPECT_FALSE(close.Hides({{0.02f, 0.01f, -1}, {1, 1, 3}}));
    EXPECT_TRUE(close.Hides({{-1, -1, 0.6f}, {1, 1, 3}}));
}

}  // namespace
}  // namespace hm
