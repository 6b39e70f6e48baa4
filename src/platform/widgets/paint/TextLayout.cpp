/*
 * Turns UTF-8 text with inline tags into glyphs that know their line and their place on it. Build
 * empties the previous result, then Shape decodes the text into glyphs with advances, BreakLines
 * chooses where lines end, and AddLine places the glyphs of one line and records its width. The
 * steps depend on that order, since lines are measured from finished advances, kerning included.
 * Advances, kerning and letter spacing are in units of the font size and are multiplied by it in
 * Shape.
 */
#include "platform/widgets/paint/TextLayout.h"

#include <algorithm>
#include <bit>
#include <charconv>

namespace hm {
namespace {

constexpr char32_t kReplacementLetter = 0xFFFD;
/// Lets a text fit a box that was made exactly as wide as the text.
constexpr float kWidthSlack = 0.01f;

bool IsBlank(char32_t letter) {
    return letter == ' ' || letter == '\n';
}

bool Take(std::string_view& text, std::string_view prefix) {
    if (!text.starts_with(prefix)) return false;
    text.remove_prefix(prefix.size());
    return true;
}

/// Removes `opening`, a number and ">" from the front of the text, if all of them are there.
std::optional<unsigned> TakeNumberTag(std::string_view& text, std::string_view opening, int base) {
    // Works on a copy, so that an incomplete tag such as "<sprite=12" without its ">" leaves the
    // text untouched, to be read as plain letters.
    std::string_view rest = text;
    if (!Take(rest, opening)) return std::nullopt;
    unsigned number = 0;
    const auto [end, error] = std::from_chars(rest.data(), rest.data() + rest.size(), number, base);
    rest.remove_prefix(end - rest.data());
    if (error != std::errc() || !Take(rest, ">")) return std::nullopt;
    text = rest;
    return number;
}

/// Applies a tag at the front of the text to `pen` and removes it.
bool TakeStyleTag(std::string_view& text, Typeface plainFace, TextLayout::Glyph& pen) {
    if (Take(text, "<b>")) {
        pen.face = Typeface::Bold;
    } else if (Take(text, "</b>")) {
        pen.face = plainFace;
    } else if (const auto rgb = TakeNumberTag(text, "<color=#", 16)) {
        // The casts keep the low byte of each shift: ff8000 gives red 255, green 128 and blue 0.
        pen.color =
            Pixel{std::uint8_t(*rgb >> 16), std::uint8_t(*rgb >> 8), std::uint8_t(*rgb), 255}.ToColor();
    } else if (Take(text, "</color>")) {
        pen.color.reset();
    } else {
        return false;
    }
    return true;
}

}  // namespace

char32_t TakeLetter(std::string_view& utf8) {
    const auto lead = std::uint8_t(utf8.front());
    utf8.remove_prefix(1);
    // The leading one bits of the first byte tell the length. E2 82 AC starts with three of them,
    // so the mask 0x7F >> 3 leaves 2, and two more bytes add six bits each: 0x20AC. A single
    // leading one marks a continuation byte, which cannot start a letter.
    const int byteCount = std::countl_one(lead);
    if (byteCount == 0) return lead;
    if (byteCount == 1 || byteCount > 4) return kReplacementLetter;

    char32_t letter = lead & (0x7F >> byteCount);
    for (int i = 1; i < byteCount; ++i) {
        // The byte that does not fit is left in the text, so decoding resumes with it.
        if (utf8.empty() || std::countl_one(std::uint8_t(utf8.front())) != 1) return kReplacementLetter;
        letter = letter << 6 | (utf8.front() & 0x3F);
        utf8.remove_prefix(1);
    }
    return letter;
}

void TextLayout::Build(GlyphSource& source, std::string_view utf8, const TextStyle& style, float maxWidth) {
    glyphs.clear();
    lineWidths.clear();
    size = {0, 0};
    cutsAWord = false;
    Shape(source, utf8, style);
    BreakLines(maxWidth + kWidthSlack);
    size.y = float(lineWidths.size()) * style.lineHeight * style.size;
}

void TextLayout::Shape(GlyphSource& source, std::string_view utf8, const TextStyle& style) {
    Glyph pen{.face = style.face};
    while (!utf8.empty()) {
        if (style.markup && TakeStyleTag(utf8, style.face, pen)) continue;
        Glyph glyph = pen;
        if (const auto sprite = style.markup ? TakeNumberTag(utf8, "<sprite=", 10) : std::nullopt) {
            glyph.sprite = int(*sprite);
            glyph.advance = kSpriteAdvance * style.size;
        } else {
            glyph.letter = TakeLetter(utf8);
            glyph.advance = (source.Advance(glyph.face, glyph.letter) + style.letterSpacing) * style.size;
            if (!glyphs.empty()) {
                // Kerning shifts the new letter, so it goes into the advance of the glyph before
                // it.
                glyphs.back().advance +=
                    source.Kerning(glyph.face, glyphs.back().letter, glyph.letter) * style.size;
            }
        }
        glyphs.push_back(glyph);
    }
}

void TextLayout::BreakLines(float maxWidth) {
    std::size_t first = 0;
    while (first < glyphs.size()) {
        std::size_t end = first;
        std::size_t lastBreak = first;
        float width = 0;
        while (end < glyphs.size()) {
            const Glyph& glyph = glyphs[end];
            width += glyph.advance;
            // Blanks may hang over the edge, and the first glyph is taken however wide it is, so
            // that every pass of the outer loop moves forward.
            if (width > maxWidth && !IsBlank(glyph.letter) && end > first) {
                if (lastBreak == first) cutsAWord = true;
                if (lastBreak > first) end = lastBreak;
                break;
            }
            ++end;
            // A newline belongs to the line it ends, so "a\n" makes one line, not two.
            if (glyph.letter == '\n') break;
            if (glyph.letter == ' ' || glyph.letter == '-') lastBreak = end;
        }
        AddLine(first, end);
        first = end;
    }
}

void TextLayout::AddLine(std::size_t first, std::size_t end) {
    float x = 0;
    float width = 0;
    for (Glyph& glyph : std::span(glyphs).subspan(first, end - first)) {
        glyph.line = int(lineWidths.size());
        glyph.x = x;
        x += glyph.advance;
        // Blanks at the end of a line do not count towards its width; those between letters do.
        if (!IsBlank(glyph.letter)) width = x;
    }
    lineWidths.push_back(width);
    size.x = std::max(size.x, width);
}

}  // namespace hm
