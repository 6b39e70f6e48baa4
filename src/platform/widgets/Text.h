#pragma once

#include <string>

#include "platform/widgets/Graphic.h"
#include "platform/widgets/paint/TextLayout.h"

namespace hm {

/// A text in its widget's rectangle. Bound to a term, it follows the language.
class Text final : public Graphic {
public:
    static void Describe(Type<Text>& type);

    const std::string& Value() const { return text; }
    /// Ends the binding to a term.
    void SetText(const std::string& value);
    void SetTerm(const std::string& value);
    /// Shows only the first share of the letters, each where it will stand in the whole text.
    void SetTypedShare(float share) { typedShare = share; }

    /// The height that the text needs at its widget's width.
    float PreferredHeight();
    /// What the letters cover in a box, which they may exceed.
    Rect Extent(const Rect& box);
    /// Whether the text exceeds the box, or fits only by cutting a word.
    bool Overflows(const Rect& box);

    void OnEnable() override;
    Vec2 ContentSize(float width) override;
    void Paint(Painter& painter, const Rect& rect) override;

private:
    /// A layout and what it was made for.
    struct Cache {
        TextLayout layout;
        float fontSize = 0;
        Vec2 box{0};
        bool valid = false;
    };

    void Assign(std::string_view value);
    void Build(Cache& cache, float fontSize, Vec2 box) const;
    const Cache& AtFullSize(float width);
    const Cache& ShrunkToFit(Vec2 box);
    void PaintLetters(Painter& painter, const Rect& box, bool asShadow);

    std::string text;
    std::string term;
    Typeface face = Typeface::Body;
    float size = 40;
    std::optional<float> minSize;  ///< The text shrinks this far to fit.
    Anchor align;
    float lineHeight = 1.3f;
    float letterSpacing = 0;
    bool wrap = true;
    bool markup = true;
    bool shadow = false;  ///< Keeps it readable over the scene.

    float typedShare = 1;
    Cache full;
    Cache shrunk;
};

}  // namespace hm
