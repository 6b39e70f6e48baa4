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

/// Inks the top left quarter only.
struct TopLeftInk final : SvgRasteriser {
    Picture Rasterise(std::string_view, int width, int height) override {
        Picture picture(width, height);
        const std::span<Pixel> pixels = picture.Edit();
        for (int y = 0; y < height / 4; ++y) {
            for (int x = 0; x < width / 4; ++x)
                pixels[std::size_t(y) * width + x] = Pixel{255, 255, 255, 255};
        }
        return picture;
    }
};

TEST(PainterTest, ASpriteIsDrawnWhereItsInkIsAndNoFurtherThanItsShownPart) {
    NoGlyphs glyphs;
    TopLeftInk rasteriser;
    SpriteBatch batch;
    Painter painter(glyphs, rasteriser, batch);
    painter.BeginFrame({1000, 1000});
    painter.BeginScreenCanvas(1);
    painter.BeginWidget(Mat3(1), kWhite, std::nullopt);
    // Widget units have y up; the batch has y down from the top of the screen.
    const Rect rect{{100, 100}, {300, 300}};
    painter.DrawSprite({.svg = "<svg/>", .size = {64, 64}}, rect, {{100, 100}, {130, 300}}, kWhite);
    ASSERT_FALSE(batch.Vertices().empty());
    for (const SpriteBatch::Vertex& vertex : batch.Vertices()) {
        EXPECT_GE(vertex.position.x, 100 - 0.01f);
        EXPECT_LE(vertex.position.x, 130 + 0.01f);
        // The inked quarter is at the top, 700 to 750 pixels down; a little more for the filter's reach.
        EXPECT_GE(vertex.position.y, 700 - 0.01f);
        EXPECT_LE(vertex.position.y, 755);
    }
}

}  // namespace
}  // namespace hm
