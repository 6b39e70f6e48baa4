#include "platform/render/plan/Occlusion.h"

#include <gtest/gtest.h>

#include <glm/ext/matrix_clip_space.hpp>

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

}  // namespace
}  // namespace hm
