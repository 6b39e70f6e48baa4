#include "platform/widgets/paint/Painter.h"

#include <gtest/gtest.h>

#include "platform/widgets/paint/SvgRasteriser.h"

namespace hm {
namespace {

struct NoGlyphs final : GlyphSource {
    float Advance(Typeface, char32_t) override { return 0.5f; }
    float Kerning(Typeface, char32_t, char32_t) override { return 0; }
    GlyphPicture Render(Typeface, char32_t, int) override { return {}; }
};

/// Remembers the sizes that it was asked for.
struct Recorder final : SvgRasteriser {
    Picture Rasterise(std::string_view, int width, int height) override {
        asked.push_back(std::max(width, height));
        return {width, height};
    }
    std::vector<int> asked;
};

TEST(PainterTest, ASoftDrawingOverTheWholeScreenIsRasterisedSmallAndASharpOneAtItsSize) {
    NoGlyphs glyphs;
    Recorder rasteriser;
    SpriteBatch batch;
    Painter painter(glyphs, rasteriser, batch);
    const Vec2 screen(2400, 1080);
    painter.BeginFrame(screen);
    painter.BeginScreenCanvas(1);
    painter.BeginWidget(Mat3(1), kWhite, std::nullopt);
    const Rect whole{{0, 0}, screen};
    const Drawing sharp{.svg = "<svg/>", .size = {64, 64}};
    const Drawing soft{.svg = "<svg/>", .size = {64, 64}, .soft = true};
    painter.DrawSprite(sharp, whole, whole, kWhite);
    painter.DrawSprite(soft, whole, whole, kWhite);
    // Small on the screen, a soft drawing is no different.
    painter.DrawSprite(soft, {{0, 0}, {40, 40}}, {{0, 0}, {40, 40}}, kWhite);
    ASSERT_EQ(rasteriser.asked.size(), 3);
    EXPECT_EQ(rasteriser.asked[0], Atlas::kLargestPicture);
    EXPECT_EQ(rasteriser.asked[1], 256);
    EXPECT_LT(rasteriser.asked[2], 64);
    // Each is rasterised once, however often it is drawn.
    painter.DrawSprite(soft, whole, whole, kWhite);
    EXPECT_EQ(rasteriser.asked.size(), 3);
}

}  // namespace
}  // namespace hm
