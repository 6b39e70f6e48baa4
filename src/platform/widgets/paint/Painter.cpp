/*
 * Turns the rectangles, sprites and letters of widgets into textured quads and triangles in a
 * sprite batch. Calls build on each other: a frame begins first, then a canvas sets the step from
 * its surface to the batch, then a widget adds its own matrix and tint, and what is drawn after
 * that uses the product. Pictures are rasterised on first use, packed into the atlas and
 * remembered by content and pixel size. The remembered entries point into the atlas's pages, so
 * the three are only ever emptied together, between frames.
 */
#include "platform/widgets/paint/Painter.h"

#include <algorithm>
#include <array>
#include <cmath>

#include "platform/widgets/paint/SvgRasteriser.h"

namespace hm {
namespace {

/// Beyond this the atlas starts afresh and keeps only what is still drawn.
constexpr std::size_t kMostPages = 8;
// In pixels. A larger letter is stretched from a picture of this size.
constexpr int kLargestLetter = 400;
/// Drawings are rasterised at a few sizes only, so that a growing widget does not fill the atlas.
constexpr float kSizesPerDoubling = 3;
// Bounds on how far a widget's own scale changes the size at which its drawings are rasterised.
constexpr float kLeastScale = 0.35f;
constexpr float kMostScale = 2;
/// The largest picture of a soft drawing, in pixels each way: a sixteenth of the work of a full screen's.
constexpr int kSoftExtent = 256;

// Rounds up to the next third of a doubling, from 8 pixels on: 100 gives step 20 and so 102, and
// 300 gives step 25 and so 323. The cap keeps the picture and its gaps within one atlas page.
int RasterExtent(float pixels) {
    const float step = std::ceil(std::log2(std::max(pixels, 8.0f)) * kSizesPerDoubling);
    return int(std::min(std::round(std::exp2(step / kSizesPerDoubling)), float(Atlas::kLargestPicture)));
}

/// The texture coordinate at a share of the region's width and height from its bottom left corner.
Vec2 UvAt(const Atlas::Region& region, Vec2 share) {
    // Shares count upwards but texture rows count downwards, hence the turned y.
    return mix(region.uv.min, region.uv.max, Vec2(share.x, 1 - share.y));
}

}  // namespace

Painter::Painter(GlyphSource& glyphs, SvgRasteriser& rasteriser, SpriteBatch& batch)
    : glyphs(glyphs), rasteriser(rasteriser), batch(batch) {}

// Must come before the frame's first canvas, which reads the screen's height. Pages are counted
// only here, so a frame may go past the limit without losing regions that it already uses.
void Painter::BeginFrame(Vec2 size) {
    if (size == screenSize && atlas.PageCount() <= kMostPages) return;
    screenSize = size;
    letters.clear();
    drawings.clear();
    atlas = {};
}

void Painter::BeginScreenCanvas(float scale) {
    pixelsPerUnit = scale;
    onScreen = true;
    // Turns y over, as the surface counts up from the bottom and the batch down from the top: on a
    // screen 1080 high, (100, 80) becomes (100, 1000).
    surfaceToBatch = {{1, 0, 0}, {0, -1, 0}, {0, screenSize.y, 1}};
    batch.PlaceOnScreen();
}

void Painter::BeginWorldCanvas(const Mat4& toWorld) {
    // Without a fixed size on the screen, pictures are made at one pixel to a canvas unit.
    pixelsPerUnit = 1;
    onScreen = false;
    surfaceToBatch = Mat3(1);
    batch.PlaceInWorld(toWorld);
}

void Painter::BeginWidget(const Mat3& toSurface, Color widgetTint, const std::optional<Rect>& clip) {
    toBatch = surfaceToBatch * toSurface;
    tint = widgetTint;
    batch.SetClip(std::nullopt);
    if (clip) {
        // The clip already lies on the surface, so the widget's own matrix must not be applied to
        // it.
        const Rect placed = clip->Transformed(surfaceToBatch);
        batch.SetClip(SpriteRect{placed.min, placed.max});
    }
}

void Painter::DrawRect(const Rect& rect, Color color) {
    if (!rect.IsEmpty()) DrawPatch(nullptr, rect, {0, 0}, {0, 0}, color);
}

void Painter::DrawSprite(const Drawing& drawing, const Rect& rect, const Rect& shown, Color color) {
    if (rect.IsEmpty()) return;
    if (drawing.border <= 0 && !drawing.picture) {
        const Raster* raster = RasterOf(drawing, rect.Size());
        if (raster && raster->region.page) DrawCover(*raster, rect, shown, color);
        return;
    }
    // A bordered drawing is rasterised at its own size, since its edge does not grow with the
    // widget.
    const Atlas::Region region = RegionOf(drawing, drawing.border > 0 ? drawing.size : rect.Size());
    if (!region.page) return;

    // Halving keeps opposite edges from overlapping: a border of 12 in a rectangle 16 high shrinks
    // to 8. The shares below still use the full border, so the edge is squeezed and not cropped. A
    // border of 0 leaves only the middle patch, which then covers everything.
    const float border = std::min({drawing.border, rect.Size().x / 2, rect.Size().y / 2});
    const Vec2 borderShare = drawing.border / drawing.size;
    const std::array cuts{rect.min, rect.min + border, rect.max - border, rect.max};
    const std::array shares{Vec2(0), borderShare, 1.0f - borderShare, Vec2(1)};
    for (int y = 0; y < 3; ++y) {
        for (int x = 0; x < 3; ++x) {
            const Rect patch{{cuts[x].x, cuts[y].y}, {cuts[x + 1].x, cuts[y + 1].y}};
            const Rect source{{shares[x].x, shares[y].y}, {shares[x + 1].x, shares[y + 1].y}};
            const Rect part = patch.Intersection(shown);
            if (part.IsEmpty()) continue;
            // Measured against the uncut patch, so that cutting to what is shown crops the picture
            // instead of squeezing it.
            const auto uv = [&](Vec2 point) {
                return UvAt(region, source.At((point - patch.min) / patch.Size()));
            };
            DrawPatch(region.page, part, uv(part.min), uv(part.max), color);
        }
    }
}

void Painter::DrawSector(const Drawing& drawing, const Rect& rect, float share, Color color) {
    const Atlas::Region region = RegionOf(drawing, rect.Size());
    if (!region.page) return;
    const auto corner = [&](Vec2 at) { return SpriteCorner{rect.At(at), UvAt(region, at), color}; };
    // Dividing by the longer component pushes the point from the circle out to the rectangle's
    // edge: an eighth of a turn lands on the top right corner, a quarter on the middle of the
    // right side.
    const auto rim = [&](float turn) {
        const Vec2 direction(std::sin(2 * kPi * turn), std::cos(2 * kPi * turn));
        return corner(0.5f + 0.5f * direction / std::max(std::abs(direction.x), std::abs(direction.y)));
    };
    // Eighths of a turn end at the rectangle's corners and at the middles of its sides.
    constexpr float kEighth = 0.125f;
    // A share of 0.3 gives three triangles, ending at 0.125, 0.25 and 0.3; a share of 0 gives
    // none.
    for (float turn = 0; turn < share; turn += kEighth) {
        DrawTriangle(region.page, corner(Vec2(0.5f)), rim(turn), rim(std::min(turn + kEighth, share)));
    }
}

// `size` only picks the raster; the corners alone say where the piece goes. The fan from the first
// corner relies on the piece being convex.
void Painter::DrawCutOut(const Drawing& drawing, Vec2 size, std::span<const SpriteCorner> corners) {
    const Atlas::Region region = RegionOf(drawing, size);
    if (!region.page) return;
    const auto corner = [&](size_t i) {
        return SpriteCorner{corners[i].position, UvAt(region, corners[i].uv), corners[i].color};
    };
    for (size_t i = 2; i < corners.size(); ++i)
        DrawTriangle(region.page, corner(0), corner(i - 1), corner(i));
}

void Painter::DrawLetter(Typeface face, char32_t code, float size, Vec2 pen, Color color) {
    const float wantedPixels = size * pixelsPerUnit;
    const int pixels = std::clamp(int(std::lround(wantedPixels)), 1, kLargestLetter);
    const auto [entry, isNew] = letters.try_emplace({face, code, pixels});
    Letter& letter = entry->second;
    if (isNew) {
        const GlyphPicture glyph = glyphs.Render(face, code, pixels);
        letter = {atlas.Add(glyph.picture), glyph.offset};
    }
    // A letter with an empty picture stays remembered, so it is not rendered again.
    if (!letter.region.page) return;

    // Upright letters at their own size are sharpest on whole pixels.
    const Vec2 axisScale(toBatch[0].x, toBatch[1].y);
    // The exact comparison leaves out widgets that are scaled or tilted. The shift is found in
    // pixels and divided by the signed scale to get back to widget units: at scale 2, a pen at
    // 10.6 moves 0.4 pixels, or 0.2 units.
    if (onScreen && glm::abs(axisScale) == Vec2(pixelsPerUnit)) {
        const Vec2 placed = toBatch * Vec3(pen, 1);
        pen += (glm::round(placed) - placed) / axisScale;
    }
    // One texel covers one pixel up to the largest letter; a letter of 800 pixels uses the picture
    // of 400 with each texel two pixels wide.
    const float unitsPerPixel = std::max(wantedPixels / kLargestLetter, 1.0f) / pixelsPerUnit;
    const Vec2 bottomLeft = pen + (letter.offset - Vec2(0, letter.region.size.y)) * unitsPerPixel;
    DrawPatch(letter.region.page, {bottomLeft, bottomLeft + letter.region.size * unitsPerPixel},
              UvAt(letter.region, {0, 0}), UvAt(letter.region, {1, 1}), color);
}

void Painter::DrawTriangle(const Picture* picture, const SpriteCorner& a, const SpriteCorner& b,
                           const SpriteCorner& c) {
    batch.AddTriangle(picture, Placed(a), Placed(b), Placed(c));
}

Atlas::Region Painter::RegionOf(const Drawing& drawing, Vec2 size) {
    if (drawing.picture) return {drawing.picture.get(), kWholePicture, drawing.size};
    // Not null here, as pictures made at run time have returned above.
    return RasterOf(drawing, size)->region;
}

// The result stays put while other drawings are added, as map entries do not move, and lasts until
// the frame that empties the map.
const Painter::Raster* Painter::RasterOf(const Drawing& drawing, Vec2 size) {
    if (drawing.picture) return nullptr;

    // The widget's own scale counts, within bounds: one that grows from nothing need not be rasterised at
    // each step.
    const float scale = std::max(length(Vec2(toBatch[0])), length(Vec2(toBatch[1]))) / pixelsPerUnit;
    int extent =
        RasterExtent(std::max(size.x, size.y) * pixelsPerUnit * clamp(scale, kLeastScale, kMostScale));
    if (drawing.soft) extent = std::min(extent, kSoftExtent);
    const auto [entry, isNew] = drawings.try_emplace({drawing.id, extent});
    Raster& raster = entry->second;
    if (isNew) {
        const Picture picture = rasteriser.Rasterise(drawing.svg, extent, extent);
        Atlas::Region& region = raster.region;
        region = atlas.Add(picture);
        if (!region.page) return &raster;
        // Sampling stays inside the picture, or a stretched drawing would fade at its edges.
        const SpriteRect whole = region.uv;
        // Half a texel on a shared page, so a picture 64 wide is drawn from 0.5 to 63.5. On a page
        // of its own it comes to less, a quarter of a texel at 512, so `drawn` is worked out from
        // the coordinates.
        const float inset = 0.5f / Atlas::kPageSize;
        region.uv = {region.uv.min + inset, region.uv.max - inset};

        // From texture coordinates to the picture's texels, and from those to shares of what is drawn.
        const auto toTexels = [&](Vec2 uv) {
            return (uv - whole.min) / (whole.max - whole.min) * region.size;
        };
        const SpriteRect drawn{toTexels(region.uv.min), toTexels(region.uv.max)};
        raster.cover = CoverOf(picture, drawn);
        for (CoverPiece& piece : raster.cover) {
            for (Vec2& corner : piece) {
                const Vec2 share = (corner - drawn.min) / (drawn.max - drawn.min);
                // Stored as shares, so one cover serves every rectangle that uses this raster.
                corner = {share.x, 1 - share.y};
            }
        }
    }
    return &raster;
}

void Painter::DrawCover(const Raster& raster, const Rect& rect, const Rect& shown, Color color) {
    // Cut into the painter's own two outlines in turn, which keep their memory from frame to frame.
    CoverPiece& placed = placing[0];
    CoverPiece& cut = placing[1];
    for (const CoverPiece& piece : raster.cover) {
        placed.clear();
        for (const Vec2 share : piece) placed.push_back(rect.At(share));
        // Keeps x at or above the left edge, written as -x at most -left. Source and target must
        // differ, as the target is cleared first; the even number of cuts leaves the result in
        // `placed`.
        CutInto(placed, {-1, 0}, -shown.min.x, cut);
        CutInto(cut, {1, 0}, shown.max.x, placed);
        CutInto(placed, {0, -1}, -shown.min.y, cut);
        CutInto(cut, {0, 1}, shown.max.y, placed);
        const auto corner = [&](Vec2 at) {
            return SpriteCorner{at, UvAt(raster.region, (at - rect.min) / rect.Size()), color};
        };
        // Cutting a convex piece leaves it convex, so a fan fills it; one cut away entirely has no
        // corners and draws nothing.
        for (std::size_t i = 2; i < placed.size(); ++i)
            DrawTriangle(raster.region.page, corner(placed[0]), corner(placed[i - 1]), corner(placed[i]));
    }
}

void Painter::DrawPatch(const Picture* picture, const Rect& rect, Vec2 uvBottomLeft, Vec2 uvTopRight,
                        Color color) {
    const auto corner = [&](Vec2 at) {
        return Placed({rect.At(at), mix(uvBottomLeft, uvTopRight, at), color});
    };
    batch.AddQuad(picture, corner({0, 0}), corner({1, 0}), corner({1, 1}), corner({0, 1}));
}

// All corners pass through here exactly once on their way to the batch, so callers give widget
// units and untinted colours.
SpriteCorner Painter::Placed(const SpriteCorner& corner) const {
    return {toBatch * Vec3(corner.position, 1), corner.uv, corner.color * tint};
}

}  // namespace hm
