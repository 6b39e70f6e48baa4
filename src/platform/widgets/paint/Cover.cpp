#include "platform/widgets/paint/Cover.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <limits>

namespace hm {
namespace {

/// The outline is cut square to this many directions round the turn: a disc keeps a sixtieth more than its
/// own area.
constexpr int kDirections = 16;
/// A clear middle is left out as a polygon of this many corners, once it is this share of the half of the
/// picture's smaller side: smaller ones would save less than their extra triangles cost.
constexpr int kHoleCorners = 16;
constexpr float kLeastHole = 0.3f;
/// A filtered sample takes the four texels whose middles lie within one texel of it, so each texel that is
/// not clear shows up to half a texel beyond its own square.
constexpr float kReach = 0.5f;

Vec2 Direction(float turns) {
    return {std::cos(2 * kPi * turns), std::sin(2 * kPi * turns)};
}

}  // namespace

CoverPiece Cut(const CoverPiece& piece, Vec2 normal, float limit) {
    CoverPiece kept;
    CutInto(piece, normal, limit, kept);
    return kept;
}

void CutInto(const CoverPiece& piece, Vec2 normal, float limit, CoverPiece& kept) {
    kept.clear();
    for (std::size_t i = 0; i < piece.size(); ++i) {
        const Vec2 from = piece[i], to = piece[(i + 1) % piece.size()];
        const float fromOver = dot(normal, from) - limit, toOver = dot(normal, to) - limit;
        if (fromOver <= 0) kept.push_back(from);
        if ((fromOver < 0 && toOver > 0) || (fromOver > 0 && toOver < 0))
            kept.push_back(mix(from, to, fromOver / (fromOver - toOver)));
    }
}

std::vector<CoverPiece> CoverOf(const Picture& picture, const SpriteRect& drawn) {
    const int width = picture.Width(), height = picture.Height();
    const Vec2 middle = (drawn.min + drawn.max) * 0.5f;
    std::array<float, kDirections> reach;
    reach.fill(-std::numeric_limits<float>::infinity());
    float hole = std::numeric_limits<float>::infinity();
    bool any = false;
    for (int y = 0; y < height; ++y) {
        int first = -1, last = -1;
        for (int x = 0; x < width; ++x) {
            if (picture.At(x, y).a == 0) continue;
            if (first < 0) first = x;
            last = x;
            const Vec2 low = Vec2(x, y) - kReach, high = Vec2(x + 1, y + 1) + kReach;
            hole = std::min(hole, distance(middle, clamp(middle, low, high)));
        }
        if (first < 0) continue;
        any = true;
        // The row's outermost texels stand for the rest of it, which lies between them.
        const Vec2 low = Vec2(first, y) - kReach, high = Vec2(last + 1, y + 1) + kReach;
        for (int i = 0; i < kDirections; ++i) {
            const Vec2 direction = Direction(float(i) / kDirections);
            const Vec2 corner(direction.x > 0 ? high.x : low.x, direction.y > 0 ? high.y : low.y);
            reach[i] = std::max(reach[i], dot(direction, corner));
        }
    }
    if (!any) return {};

    CoverPiece outline{drawn.min, {drawn.max.x, drawn.min.y}, drawn.max, {drawn.min.x, drawn.max.y}};
    for (int i = 0; i < kDirections && outline.size() >= 3; ++i)
        outline = Cut(outline, Direction(float(i) / kDirections), reach[i]);
    if (outline.size() < 3) return {};

    const Vec2 half = (drawn.max - drawn.min) * 0.5f;
    if (!(hole >= kLeastHole * std::min(half.x, half.y))) return {outline};

    // Round a clear middle, the outline is dealt into wedges, each without the triangle that its side of the
    // hole's polygon cuts off towards the middle: what is left of each is convex.
    std::vector<CoverPiece> pieces;
    for (int i = 0; i < kHoleCorners; ++i) {
        const Vec2 from = Direction(float(i) / kHoleCorners), to = Direction(float(i + 1) / kHoleCorners);
        const Vec2 out = normalize(from + to);
        CoverPiece piece = Cut(outline, Vec2(from.y, -from.x), dot(Vec2(from.y, -from.x), middle));
        piece = Cut(piece, Vec2(-to.y, to.x), dot(Vec2(-to.y, to.x), middle));
        piece = Cut(piece, -out, -dot(out, middle + from * hole));
        if (piece.size() >= 3) pieces.push_back(std::move(piece));
    }
    return pieces;
}

}  // namespace hm
