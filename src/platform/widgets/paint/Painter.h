#pragma once

#include <array>
#include <map>
#include <tuple>

#include "platform/widgets/Rect.h"
#include "platform/widgets/paint/Atlas.h"
#include "platform/widgets/paint/Cover.h"
#include "platform/widgets/paint/Drawing.h"
#include "platform/widgets/paint/GlyphSource.h"

namespace hm {

class SvgRasteriser;

/// Draws in a widget's own units, y up, into a sprite batch. Letters and drawings are rasterised when first
/// needed, at the size that they have on the screen.
class Painter {
public:
    Painter(GlyphSource& glyphs, SvgRasteriser& rasteriser, SpriteBatch& batch);

    void BeginFrame(Vec2 screenSize);
    void BeginScreenCanvas(float pixelsPerUnit);
    void BeginWorldCanvas(const Mat4& toWorld);
    /// `toSurface` and `clip` are in screen pixels or, on a world canvas, in its units; both have y up.
    void BeginWidget(const Mat3& toSurface, Color tint, const std::optional<Rect>& clip);

    void DrawRect(const Rect& rect, Color color);
    /// Fills `rect` with the drawing and leaves out what lies outside `shown`.
    void DrawSprite(const Drawing& drawing, const Rect& rect, const Rect& shown, Color color);
    /// The part of the drawing that a clock's hand sweeps from twelve in `share` of a turn.
    void DrawSector(const Drawing& drawing, const Rect& rect, float share, Color color);
    /// A convex piece of a drawing whose whole is shown at `size`. Each corner's `uv` is a share of the
    /// drawing from its bottom left corner.
    void DrawCutOut(const Drawing& drawing, Vec2 size, std::span<const SpriteCorner> corners);
    /// `pen` is on the baseline.
    void DrawLetter(Typeface face, char32_t letter, float size, Vec2 pen, Color color);
    void DrawTriangle(const Picture* picture, const SpriteCorner& a, const SpriteCorner& b,
                      const SpriteCorner& c);

private:
    struct Letter {
        Atlas::Region region;
        Vec2 offset;
    };

    /// A drawing rasterised for the atlas, and where it shows, in shares of it from its bottom left corner.
    struct Raster {
        Atlas::Region region;
        std::vector<CoverPiece> cover;
    };

    Atlas::Region RegionOf(const Drawing& drawing, Vec2 size);
    /// Null for a picture made at run time, which may change.
    const Raster* RasterOf(const Drawing& drawing, Vec2 size);
    void DrawCover(const Raster& raster, const Rect& rect, const Rect& shown, Color color);
    void DrawPatch(const Picture* picture, const Rect& rect, Vec2 uvBottomLeft, Vec2 uvTopRight, Color color);
    SpriteCorner Placed(const SpriteCorner& corner) const;

    GlyphSource& glyphs;
    SvgRasteriser& rasteriser;
    SpriteBatch& batch;

    Atlas atlas;
    std::map<std::tuple<Typeface, char32_t, int>, Letter> letters;
    std::map<std::pair<std::uint64_t, int>, Raster> drawings;
    std::array<CoverPiece, 2> placing;  ///< A cover's piece as it is cut to what is shown.

    Vec2 screenSize{0};
    float pixelsPerUnit = 1;
    bool onScreen = true;
    Mat3 surfaceToBatch{1};
    Mat3 toBatch{1};
    Color tint;
};

}  // namespace hm
