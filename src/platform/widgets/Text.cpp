/*
 * Lays out a string, paints its glyphs and reports its size to layouts. Two cached layouts serve
 * this: `full` at the set font size, and `shrunk` at a smaller one for a box that the full size
 * exceeds. Assign drops both when the text changes. Painting and box queries go through
 * ShrunkToFit, whereas ContentSize asks for the full size alone.
 */
#include "platform/widgets/Text.h"

#include <cmath>
#include <limits>

#include "platform/core/Engine.h"
#include "platform/localisation/Localisation.h"
#include "platform/scene/Type.h"
#include "platform/widgets/Sprite.h"
#include "platform/widgets/paint/Painter.h"

namespace hm {
namespace {

/// Half the height of a capital letter, times the font size: this far below its middle a line has its
/// baseline.
constexpr float kBaselineDrop = 0.35f;
constexpr float kShrinkStep = 0.94f;
constexpr float kOverflowSlack = 1;
constexpr Vec2 kShadowOffset{1.5f, -2.5f};
constexpr float kShadowAlpha = 0.75f;

/// The pictures that `<sprite=N>` stands for.
struct InlineSprites final : Asset {
    static void Describe(Fields<InlineSprites>& fields) { fields.Field("sprites", &InlineSprites::sprites); }

    std::vector<Sprite> sprites;
};

// Null for a missing asset, a number past the end or an unset sprite; PaintLetters then leaves the
// glyph's place blank.
const Drawing* InlineDrawing(std::size_t number) {
    const auto* set = FindAsset<InlineSprites>("Text");
    return set && number < set->sprites.size() ? set->sprites[number].GetDrawing() : nullptr;
}

// A layout may pass the box by up to one unit on each axis, but a cut word counts as too large
// whatever the size.
bool Exceeds(const TextLayout& layout, Vec2 box) {
    return layout.CutsAWord() || glm::any(glm::greaterThan(layout.Size(), box + kOverflowSlack));
}

}  // namespace

HM_ASSET(InlineSprites, "inlineSprites");

void Text::Describe(Type<Text>& type) {
    type.Base<Graphic>()
        .Field("text", &Text::text)
        .Field("term", &Text::term, IsTerm)
        .Field("face", &Text::face)
        .Field("size", &Text::size, Positive)
        .Field("minSize", &Text::minSize, Positive)
        .Field("align", &Text::align)
        .Field("lineHeight", &Text::lineHeight, Positive)
        .Field("letterSpacing", &Text::letterSpacing)
        .Field("wrap", &Text::wrap)
        .Field("markup", &Text::markup)
        .Field("shadow", &Text::shadow)
        .Operation("SetText", &Text::SetText)
        .Operation("SetTerm", &Text::SetTerm);
}
HM_COMPONENT(Text);

void Text::SetText(const std::string& value) {
    term.clear();
    typedShare = 1;
    Assign(value);
}

void Text::SetTerm(const std::string& value) {
    SetText(Localisation::Translate(value));
    // Stored last, because SetText clears the term.
    term = value;
}

void Text::OnEnable() {
    const auto translate = [this] {
        // Assign, unlike SetText, keeps the term and the typed share.
        if (!term.empty()) Assign(Localisation::Translate(term));
    };
    // Catches up with a language change made while disabled, since the subscription lasts only
    // while enabled.
    translate();
    Localisation::OnLanguageChanged().Subscribe(WhileEnabled(), translate);
}

float Text::PreferredHeight() {
    return ContentSize(GetWidget().Size().x).y;
}

Rect Text::Extent(const Rect& box) {
    return box.Aligned(ShrunkToFit(box.Size()).layout.Size(), align);
}

bool Text::Overflows(const Rect& box) {
    return Exceeds(ShrunkToFit(box.Size()).layout, box.Size());
}

Vec2 Text::ContentSize(float width) {
    return AtFullSize(width).layout.Size();
}

void Text::Paint(Painter& painter, const Rect& rect) {
    if (color.a <= 0) return;
    // Painted first, so that the letters lie over it.
    if (shadow) PaintLetters(painter, {rect.min + kShadowOffset, rect.max + kShadowOffset}, true);
    PaintLetters(painter, rect, false);
}

void Text::Assign(std::string_view value) {
    if (text == value) return;
    text = value;
    full.valid = shrunk.valid = false;
}

void Text::Build(Cache& cache, float fontSize, Vec2 box) const {
    cache.fontSize = fontSize;
    cache.box = box;
    cache.valid = true;
    if (GlyphSource* glyphs = Provided<GlyphSource>()) {
        cache.layout.Build(*glyphs, text, {face, fontSize, lineHeight, letterSpacing, markup},
                           wrap ? box.x : std::numeric_limits<float>::max());
    }
}

const Text::Cache& Text::AtFullSize(float width) {
    // Lines that were broken for one width break alike for any narrower one that still holds them.
    const bool holds = width == full.box.x || (width < full.box.x && width >= full.layout.Size().x);
    // Lines up to 310 wide that were broken for 400 serve any width from 310 to 400. A wider box
    // is laid out anew, since words may then move up a line.
    if (!full.valid || !holds) Build(full, size, {width, 0});
    return full;
}

const Text::Cache& Text::ShrunkToFit(Vec2 box) {
    if (!Exceeds(AtFullSize(box.x).layout, box) || !minSize) return full;
    if (shrunk.valid && shrunk.box == box) return shrunk;
    float fontSize = size;
    do {
        // From size 40 with a minimum of 36, the tries are 37.6 and then 36, as 35.3 would be
        // below the minimum. The last try stands even if it still exceeds the box.
        fontSize = std::max(fontSize * kShrinkStep, *minSize);
        Build(shrunk, fontSize, box);
    } while (fontSize > *minSize && Exceeds(shrunk.layout, box));
    return shrunk;
}

void Text::PaintLetters(Painter& painter, const Rect& box, bool asShadow) {
    const auto& [layout, fontSize, madeFor, valid] = ShrunkToFit(box.Size());
    const float top = box.Aligned(layout.Size(), align).max.y;
    // The layout is that of the whole text, so letters do not move as more appear. With 9 glyphs,
    // a share of 0.5 rounds 4.5 up to 5.
    const auto typed = std::size_t(std::lround(Clamp01(typedShare) * float(layout.Glyphs().size())));
    for (const TextLayout::Glyph& glyph : layout.Glyphs().first(typed)) {
        const float x = box.min.x + (box.Size().x - layout.LineWidth(glyph.line)) * align.share.x + glyph.x;
        // At size 40 and line height 1.3 a line is 52 tall, so the middles lie 26, 78 and so on
        // below the top.
        const float middle = top - (float(glyph.line) + 0.5f) * lineHeight * fontSize;
        if (glyph.sprite >= 0) {
            const Drawing* drawing = asShadow ? nullptr : InlineDrawing(glyph.sprite);
            const Rect place = Rect::Around({x + fontSize / 2, middle}, Vec2(fontSize));
            // White keeps the drawing's own colours; only the text's alpha applies.
            if (drawing) painter.DrawSprite(*drawing, place, place, kWhite.WithAlpha(color.a));
        } else if (glyph.letter > ' ') {
            // Markup may change a glyph's colour but not its alpha, so fading the text fades all
            // of it, shadow included.
            const Color ink = asShadow ? kBlack.WithAlpha(color.a * kShadowAlpha)
                                       : glyph.color.value_or(color).WithAlpha(color.a);
            painter.DrawLetter(glyph.face, glyph.letter, fontSize, {x, middle - kBaselineDrop * fontSize},
                               ink);
        }
    }
}

}  // namespace hm
