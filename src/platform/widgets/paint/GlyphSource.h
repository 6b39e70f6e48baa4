#pragma once

#include "platform/render/Picture.h"

namespace hm {

/// `Title` and `Script` (its italic, for handwriting) have serifs; `Body` and `Bold` have none.
enum class Typeface { Body, Bold, Title, Script };
inline constexpr int kTypefaceCount = 4;

struct GlyphPicture {
    Picture picture;  ///< White, with the shape in its alpha.
    Vec2 offset{0};   ///< From the pen on the baseline to the picture's top left corner, in pixels, y up.
};

/// The shapes and measures of letters. Measures are shares of the font size, so that a text breaks into the
/// same lines on every screen.
class GlyphSource {
public:
    virtual ~GlyphSource() = default;

    virtual float Advance(Typeface face, char32_t letter) = 0;
    virtual float Kerning(Typeface face, char32_t left, char32_t right) = 0;
    virtual GlyphPicture Render(Typeface face, char32_t letter, int pixelSize) = 0;
};

}  // namespace hm
