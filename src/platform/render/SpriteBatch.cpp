/*
 * Collects flat shapes as a list of triangles, grouped into runs that can each be drawn at once.
 * Every shape ends up in AddPolygon, which drops what cannot be seen, cuts the rest to the clip,
 * applies the placement and appends a fan of triangles. Clip and placement are state that acts on
 * whatever is added afterwards, so they have to be set before the shapes they are meant for.
 */
#include "platform/render/SpriteBatch.h"

#include <algorithm>
#include <array>

namespace hm {
namespace {

/// Each of the four cuts adds at most one corner to a convex quad; a folded one can gain twice as many.
struct Polygon {
    std::array<SpriteCorner, 16> corners;
    std::size_t size = 0;

    void Add(const SpriteCorner& corner) {
        // A corner that no longer fits is dropped, so the array is never overrun.
        if (size < corners.size()) corners[size++] = corner;
    }
};

/// The part of `polygon` where `side` * (position[axis] - `edge`) is not negative.
Polygon Cut(const Polygon& polygon, int axis, float edge, float side) {
    Polygon kept;
    for (std::size_t i = 0; i < polygon.size; ++i) {
        const SpriteCorner& from = polygon.corners[i];
        const SpriteCorner& to = polygon.corners[(i + 1) % polygon.size];
        const float fromDepth = side * (from.position[axis] - edge);
        const float toDepth = side * (to.position[axis] - edge);
        if (fromDepth >= 0) kept.Add(from);
        // The product is negative only if the edge really crosses the line, so a corner lying
        // exactly on it is not added twice. Depths of 3 and -1 give a share of 3/4, which puts the
        // new corner three quarters of the way to `to`.
        if (fromDepth * toDepth < 0) {
            const float share = fromDepth / (fromDepth - toDepth);
            kept.Add({mix(from.position, to.position, share), mix(from.uv, to.uv, share),
                      Mix(from.color, to.color, share)});
        }
    }
    return kept;
}

}  // namespace

void SpriteBatch::Clear() {
    vertices.clear();
    runs.clear();
    clip.reset();
    placement.reset();
}

void SpriteBatch::AddTriangle(const Picture* picture, const SpriteCorner& a, const SpriteCorner& b,
                              const SpriteCorner& c) {
    AddPolygon(picture, std::array{a, b, c});
}

void SpriteBatch::AddQuad(const Picture* picture, const SpriteCorner& a, const SpriteCorner& b,
                          const SpriteCorner& c, const SpriteCorner& d) {
    AddPolygon(picture, std::array{a, b, c, d});
}

void SpriteBatch::AddRect(const Picture* picture, const SpriteRect& rect, Color color, const SpriteRect& uv) {
    AddQuad(picture, {rect.min, uv.min, color}, {{rect.max.x, rect.min.y}, {uv.max.x, uv.min.y}, color},
            {rect.max, uv.max, color}, {{rect.min.x, rect.max.y}, {uv.min.x, uv.max.y}, color});
}

void SpriteBatch::AddPolygon(const Picture* picture, std::span<const SpriteCorner> corners) {
    if (std::ranges::all_of(corners, [](const SpriteCorner& corner) { return corner.color.a <= 0; })) return;
    if (picture && picture->IsEmpty()) return;

    Polygon polygon;
    for (const SpriteCorner& corner : corners) polygon.Add(corner);
    // The clip is in the units of the untransformed positions, so the cut has to come before the
    // placement.
    for (int axis = 0; clip && axis < 2; ++axis) {
        polygon = Cut(Cut(polygon, axis, clip->min[axis], 1), axis, clip->max[axis], -1);
    }
    if (polygon.size < 3) return;

    // This must come before the vertices are pushed, because a new run takes the current vertex
    // count as its first.
    Run& run = RunFor(picture);
    for (std::size_t last = 2; last < polygon.size; ++last) {
        // A fan round corner 0: a quad becomes 0 1 2 and 0 2 3, which fills it only if it is
        // convex.
        for (const std::size_t i : {std::size_t{0}, last - 1, last}) {
            const SpriteCorner& corner = polygon.corners[i];
            const Vec4 flat(corner.position, 0, 1);
            vertices.push_back({placement ? *placement * flat : flat, picture ? corner.uv : kNoPicture,
                                Pixel::From(corner.color)});
        }
        run.count += 3;
    }
}

SpriteBatch::Run& SpriteBatch::RunFor(const Picture* picture) {
    if (!runs.empty()) {
        Run& last = runs.back();
        if (last.inWorld == placement.has_value() && (!picture || !last.picture || picture == last.picture)) {
            // A run without a picture adopts the first that comes; its earlier triangles carry
            // `kNoPicture` and stay plain.
            if (picture) last.picture = picture;
            return last;
        }
    }
    return runs.emplace_back(Run{picture, placement.has_value(), std::uint32_t(vertices.size()), 0});
}

}  // namespace hm
