/*
 * Checks the pieces that CoverOf cuts from a picture against a brute-force model of filtered
 * sampling. Shapes are painted from formulas, and a fine grid of points is then laid over the
 * drawn part. At each point Locate says which pieces hold it and SamplesInk whether drawing there
 * would show anything. Ink outside the pieces counts as missed, and a point inside two pieces as
 * drawn twice.
 */
#include "platform/widgets/paint/Cover.h"

#include <gtest/gtest.h>

#include <functional>

namespace hm {
namespace {

constexpr Pixel kInk{255, 255, 255, 255};
constexpr int kSide = 48;

// Texels that are not inked stay as the new picture has them, which the tests take to be clear.
Picture Painted(const std::function<bool(Vec2)>& inked) {
    Picture picture(kSide, kSide);
    const std::span<Pixel> pixels = picture.Edit();
    for (int y = 0; y < kSide; ++y) {
        for (int x = 0; x < kSide; ++x) {
            // From -1 to 1 across the picture, at the texel's middle.
            const Vec2 at = (Vec2(x, y) + 0.5f) / float(kSide) * 2.0f - 1.0f;
            if (inked(at)) pixels[std::size_t(y) * kSide + x] = kInk;
        }
    }
    return picture;
}

/// Whether a filtered sample at `at`, in texels, takes anything from a texel that is not clear.
bool SamplesInk(const Picture& picture, Vec2 at) {
    // Texel middles lie at half units, so taking off 0.5 makes the whole part the left texel and
    // the rest the weight of the right one. At x = 10.75 that is texel 10 with 0.75 and texel 11
    // with 0.25.
    const Vec2 from = at - 0.5f;
    const int left = int(std::floor(from.x)), top = int(std::floor(from.y));
    const Vec2 weight = from - Vec2(left, top);
    for (int dy = 0; dy < 2; ++dy) {
        for (int dx = 0; dx < 2; ++dx) {
            const float share = (dx ? weight.x : 1 - weight.x) * (dy ? weight.y : 1 - weight.y);
            const int x = std::clamp(left + dx, 0, kSide - 1), y = std::clamp(top + dy, 0, kSide - 1);
            // A texel with no share does not count, so a sample exactly on a clear texel's middle
            // stays clear beside an inked one.
            if (share > 0 && picture.At(x, y).a > 0) return true;
        }
    }
    return false;
}

enum class Where { Outside, OnEdge, Inside };

// Works for convex pieces without repeated corners, since each edge's length is a divisor.
Where Locate(const CoverPiece& piece, Vec2 point) {
    // Either way round: the sign of each edge's cross product must not change.
    float sign = 0;
    bool onEdge = false;
    for (std::size_t i = 0; i < piece.size(); ++i) {
        const Vec2 edge = piece[(i + 1) % piece.size()] - piece[i], to = point - piece[i];
        const float cross = (edge.x * to.y - edge.y * to.x) / length(edge);
        // Divided by the edge's length, the cross product is the distance from the edge's line in
        // texels. The loop goes on because the point may lie on that line beyond the edge's ends,
        // and then another edge puts it outside.
        if (std::abs(cross) < 1e-3f) {
            onEdge = true;
            continue;
        }
        if (sign * cross < 0) return Where::Outside;
        sign = cross;
    }
    return onEdge ? Where::OnEdge : Where::Inside;
}

struct Case {
    const char* name;
    std::function<bool(Vec2)> inked;
    float mostKept;  ///< Of the square's area, what the pieces may cover.
};

TEST(CoverTest, LeavesOutOnlyWhatSamplesClearAndCoversNothingTwice) {
    const Case cases[] = {
        {"disc", [](Vec2 at) { return length(at) < 0.9f; }, 0.78f},
        {"ring", [](Vec2 at) { return length(at) < 0.95f && length(at) > 0.8f; }, 0.45f},
        {"thin slant", [](Vec2 at) { return std::abs(at.x - at.y) < 0.08f; }, 0.25f},
        {"corner", [](Vec2 at) { return at.x < -0.8f && at.y < -0.8f; }, 0.03f},
        {"letter L", [](Vec2 at) { return (at.x < -0.5f || at.y > 0.6f) && std::abs(at.x) < 0.9f; }, 1.0f},
        {"whole", [](Vec2) { return true; }, 1.0f},
    };
    // Drawn as the painter draws from an atlas: half a texel in from each side.
    const SpriteRect drawn{Vec2(0.5f), Vec2(kSide - 0.5f)};
    for (const Case& test : cases) {
        SCOPED_TRACE(test.name);
        const Picture picture = Painted(test.inked);
        const std::vector<CoverPiece> cover = CoverOf(picture, drawn);
        ASSERT_FALSE(cover.empty());
        float area = 0;
        for (const CoverPiece& piece : cover) {
            for (std::size_t i = 0; i < piece.size(); ++i) {
                const Vec2 a = piece[i], b = piece[(i + 1) % piece.size()];
                // Shoelace sum. Its sign depends on the winding, which is dropped only after
                // adding up, so all pieces must be wound the same way.
                area += (a.x * b.y - b.x * a.y) / 2;
            }
        }
        // The drawn square is 47 texels wide, not 48. For "corner", 5 by 5 inked texels need about
        // 25 of its 2209, and 0.03 allows 66.
        EXPECT_LE(std::abs(area), test.mostKept * (kSide - 1) * (kSide - 1));

        int missed = 0, twice = 0;
        // Ten points per texel each way, starting 0.05 in, to keep off the square's own border.
        for (float y = drawn.min.y + 0.05f; y < drawn.max.y; y += 0.1f) {
            for (float x = drawn.min.x + 0.05f; x < drawn.max.x; x += 0.1f) {
                int in = 0, touching = 0;
                for (const CoverPiece& piece : cover) {
                    const Where where = Locate(piece, {x, y});
                    in += where == Where::Inside;
                    // A point on an edge shared by two pieces touches both but is inside neither,
                    // so it is neither missed nor doubled.
                    touching += where != Where::Outside;
                }
                missed += touching == 0 && SamplesInk(picture, {x, y});
                twice += in > 1;
            }
        }
        EXPECT_EQ(missed, 0);
        EXPECT_EQ(twice, 0);
    }
    EXPECT_TRUE(CoverOf(Picture(kSide, kSide), drawn).empty());
}

}  // namespace
}  // namespace hm
