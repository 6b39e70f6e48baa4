#pragma once

#include <optional>
#include <string_view>

#include "platform/widgets/paint/GlyphSource.h"

namespace hm {

struct TextStyle {
    Typeface face = Typeface::Body;
    float size = 40;
    float lineHeight = 1.3f;  ///< Times the size.
    float letterSpacing = 0;  ///< Times the size.
    bool markup = true;

    bool operator==(const TextStyle&) const = default;
};

/// A text broken into lines. Its markup is `<b>..</b>`, `<color=#rrggbb>..</color>` and `<sprite=N>`;
/// anything else in angle brackets is plain text.
class TextLayout {
public:
    struct Glyph {
        char32_t letter = 0;
        int sprite = -1;  ///< The number of an inline picture, which stands in place of a letter.
        Typeface face = Typeface::Body;
        std::optional<Color> color;
        float x = 0;  ///< From the start of its line.
        float advance = 0;
        int line = 0;
    };

    /// The width of an inline picture with the space after it, times the font size.
    static constexpr float kSpriteAdvance = 1.2f;

    /// Lines break at spaces and after hyphens; a word wider than `maxWidth` is cut.
    void Build(GlyphSource& source, std::string_view utf8, const TextStyle& style, float maxWidth);

    std::span<const Glyph> Glyphs() const { return glyphs; }
    float LineWidth(int line) const { return lineWidths[line]; }
    /// Zero for an empty text.
    Vec2 Size() const { return size; }
    bool CutsAWord() const { return cutsAWord; }

private:
    void Shape(GlyphSource& source, std::string_view utf8, const TextStyle& style);
    void BreakLines(float maxWidth);
    void AddLine(std::size_t first, std::size_t end);

    std::vector<Glyph> glyphs;
    std::vector<float> lineWidths;
    Vec2 size{0};
    bool cutsAWord = false;
};

/// Removes the first letter from a text that is not empty. A malformed byte gives U+FFFD.
char32_t TakeLetter(std::string_view& utf8);

}  // namespace hm
