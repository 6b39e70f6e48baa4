#include "platform/widgets/paint/Atlas.h"

#include <gtest/gtest.h>

namespace hm {
namespace {

constexpr Pixel kRed{255, 0, 0, 255};

/// The pixel of the region's page at a share of the region from its top left corner.
Pixel Sampled(const Atlas::Region& region, Vec2 share) {
    const Vec2 at =
        mix(region.uv.min, region.uv.max, share) * Vec2(region.page->Width(), region.page->Height());
    return region.page->At(int(at.x), int(at.y));
}

TEST(AtlasTest, SharesPagesAmongSmallPicturesAndGivesLargeOnesTheirOwn) {
    Atlas atlas;
    // Letters of a few sizes, as a screen of text brings them: one page holds them all.
    for (int i = 0; i < 300; ++i) {
        const Atlas::Region region = atlas.Add(Picture(10 + i % 40, 12 + (i * 7) % 50, kRed));
        ASSERT_EQ(Sampled(region, {0.5f, 0.5f}), kRed);
    }
    EXPECT_EQ(atlas.PageCount(), 1);

    const Atlas::Region large = atlas.Add(Picture(700, 500, kRed));
    EXPECT_EQ(atlas.PageCount(), 2);
    EXPECT_EQ(large.page->Width(), 700);
    EXPECT_EQ(large.page->Height(), 500);
    EXPECT_EQ(large.size, Vec2(700, 500));

    // Later small pictures still go to the shared page.
    const Atlas::Region small = atlas.Add(Picture(20, 20, kRed));
    EXPECT_EQ(atlas.PageCount(), 2);
    EXPECT_EQ(small.page->Width(), Atlas::kPageSize);
    EXPECT_EQ(Sampled(small, {0.5f, 0.5f}), kRed);
}

TEST(AtlasTest, FillsThePagesItHasBeforeItOpensAnother) {
    Atlas atlas;
    // Five shelves 192 pixels high, of three pictures each, fill all but the bottom 64 pixels of the first
    // page.
    const Atlas::Region first = atlas.Add(Picture(300, 190, kRed));
    for (int i = 0; i < 14; ++i) atlas.Add(Picture(300, 190, kRed));
    // Too short for those shelves to take it at first, and too tall for the room below them: it goes beside a
    // taller picture rather than to a page of its own.
    const Atlas::Region beside = atlas.Add(Picture(30, 100, kRed));
    // Short enough for the room below.
    const Atlas::Region below = atlas.Add(Picture(30, 40, kRed));
    EXPECT_EQ(atlas.PageCount(), 1);
    EXPECT_EQ(beside.page, first.page);
    EXPECT_EQ(below.page, first.page);

    // One more of those needs another page; a small one after it still takes what is left of the first.
    const Atlas::Region wide = atlas.Add(Picture(300, 190, kRed));
    EXPECT_EQ(atlas.PageCount(), 2);
    EXPECT_NE(wide.page, first.page);
    const Atlas::Region last = atlas.Add(Picture(30, 12, kRed));
    EXPECT_EQ(last.page, first.page);
    for (const Atlas::Region& region : {first, beside, below, wide, last})
        EXPECT_EQ(Sampled(region, {0.5f, 0.5f}), kRed);
}

TEST(AtlasTest, EachPictureKeepsItsOwnPixelsAndAClearGapAroundThem) {
    Atlas atlas;
    struct Placed {
        Atlas::Region region;
        Pixel colour;
    };
    std::vector<Placed> placed;
    // Enough pictures of enough shapes to fill a page and a half, on shelves of several heights.
    for (int i = 0; i < 900; ++i) {
        const Pixel colour{std::uint8_t(i % 256), std::uint8_t(i / 256), 128, 255};
        const int width = 4 + (i * 13) % 70;
        const int height = 4 + (i * 29) % 90;
        placed.push_back({atlas.Add(Picture(width, height, colour)), colour});
    }
    ASSERT_GT(atlas.PageCount(), 1);
    for (const auto& [region, colour] : placed) {
        const Picture& page = *region.page;
        const glm::ivec2 corner = glm::round(region.uv.min * Vec2(page.Width(), page.Height()));
        const glm::ivec2 size(region.size);
        int strays = 0;
        for (int y = corner.y - Atlas::kGap; y < corner.y + size.y + Atlas::kGap; ++y) {
            for (int x = corner.x - Atlas::kGap; x < corner.x + size.x + Atlas::kGap; ++x) {
                if (x < 0 || y < 0 || x >= page.Width() || y >= page.Height()) continue;
                const bool inside =
                    x >= corner.x && y >= corner.y && x < corner.x + size.x && y < corner.y + size.y;
                const Pixel found = page.At(x, y);
                strays += inside ? found != colour : found.a != 0;
            }
        }
        EXPECT_EQ(strays, 0) << "the picture of colour " << int(colour.r) << " " << int(colour.g) << " at "
                             << corner.x << " " << corner.y;
    }
}

}  // namespace
}  // namespace hm
