/*
 * Lays out short texts with glyphs one unit wide and lines one unit high, so that sizes can be
 * read as letters by lines.
 */
#include "platform/widgets/paint/TextLayout.h"

#include <gtest/gtest.h>

namespace hm {
namespace {

/// Every letter is as wide as the font size.
class SquareGlyphs final : public GlyphSource {
public:
    float Advance(Typeface, char32_t) override { return 1; }
    float Kerning(Typeface, char32_t, char32_t) override { return 0; }
    GlyphPicture Render(Typeface, char32_t, int) override { return {}; }
};

TextLayout LayOut(std::string_view text, float width) {
    SquareGlyphs glyphs;
    TextLayout layout;
    // The glyphs last only for this call, so the tests ask the layout just for what Build has
    // worked out.
    layout.Build(glyphs, text, {.size = 1, .lineHeight = 1}, width);
    return layout;
}

TEST(TextLayoutTest, BreaksLines) {
    // Spaces at a break add no width, and "snow-man" may break after its hyphen. At width 0 each
    // line still takes one letter. A sprite tag without a number is shown as its ten letters, and
    // a stray lead byte counts as one.
    const struct {
        const char* text;
        float width;
        Vec2 size;
        bool cutsAWord = false;
    } cases[] = {
        {"", 5, {0, 0}},
        {"one two", 7, {7, 1}},
        {"one two", 6, {3, 2}},
        {"one   two", 3, {3, 2}},
        {"снег идёт", 4, {4, 2}},
        {"a\n\nb", 9, {1, 3}},
        {"snow-man", 6, {5, 2}},
        {"snowman", 4, {4, 2}, true},
        {"ab", 0, {1, 2}, true},
        {"<b>a</b><color=#ff0000>b</color>", 9, {2, 1}},
        {"<sprite=x>", 20, {10, 1}},
        {"a\xD0", 9, {2, 1}},
    };
    for (const auto& expected : cases) {
        const TextLayout layout = LayOut(expected.text, expected.width);
        EXPECT_EQ(layout.Size(), expected.size) << expected.text;
        EXPECT_EQ(layout.CutsAWord(), expected.cutsAWord) << expected.text;
    }
}

TEST(TextLayoutTest, MarkupStylesOnlyWhatItEncloses) {
    const TextLayout layout = LayOut("<sprite=0><color=#ff0000>5</color>0", 99);
    ASSERT_EQ(layout.Glyphs().size(), 3u);
    EXPECT_EQ(layout.Glyphs()[0].sprite, 0);
    EXPECT_EQ(layout.Glyphs()[1].color, (Color{1, 0, 0, 1}));
    // Unset rather than white: the colour ended with its closing tag.
    EXPECT_FALSE(layout.Glyphs()[2].color);
}

}  // namespace
}  // namespace hm
