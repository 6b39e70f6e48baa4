#pragma once

#include <optional>

#include "platform/render/Picture.h"

namespace hm {

/// A rectangle from its top left to its bottom right corner.
struct SpriteRect {
    Vec2 min{0}, max{0};

    bool operator==(const SpriteRect&) const = default;
};

inline constexpr SpriteRect kWholePicture{{0, 0}, {1, 1}};

struct SpriteCorner {
    Vec2 position{0};
    Vec2 uv{0};
    Color color;
};

/// Flat, textured, tinted triangles, blended in the order in which they were added. On the screen a position
/// is in pixels from the top left corner. Clipping and placing happen as triangles are added, so only a
/// change of picture, or between screen and world, costs a draw call; untextured triangles never do.
class SpriteBatch {
public:
    struct Vertex {
        Vec3 position;
        Vec2 uv;  ///< `kNoPicture` where the colour alone is drawn.
        Pixel color;
    };

    /// Consecutive triangles that are drawn together.
    struct Run {
        const Picture* picture;  ///< Null when no triangle of the run is textured.
        bool inWorld;
        std::uint32_t first, count;  ///< In vertices, three to a triangle.
    };

    static constexpr Vec2 kNoPicture{-8, -8};

    /// Forgets everything but keeps the memory.
    void Clear();

    /// What follows is cut to `rect`, which is in the same units as the positions.
    void SetClip(std::optional<SpriteRect> rect) { clip = rect; }
    std::optional<SpriteRect> Clip() const { return clip; }

    /// What follows stands in the world at `toWorld` * (x, y, 0): unlit, fogged, seen from both sides and
    /// hidden by whatever is in front of it.
    void PlaceInWorld(const Mat4& toWorld) { placement = toWorld; }
    void PlaceOnScreen() { placement.reset(); }

    /// `picture` may be null for plain colour; otherwise it must live until the frame has been drawn.
    void AddTriangle(const Picture* picture, const SpriteCorner& a, const SpriteCorner& b,
                     const SpriteCorner& c);
    /// The corners go round the quad.
    void AddQuad(const Picture* picture, const SpriteCorner& a, const SpriteCorner& b, const SpriteCorner& c,
                 const SpriteCorner& d);
    void AddRect(const Picture* picture, const SpriteRect& rect, Color color,
                 const SpriteRect& uv = kWholePicture);

    std::span<const Vertex> Vertices() const { return vertices; }
    std::span<const Run> Runs() const { return runs; }

private:
    void AddPolygon(const Picture* picture, std::span<const SpriteCorner> corners);
    Run& RunFor(const Picture* picture);

    std::vector<Vertex> vertices;
    std::vector<Run> runs;
    std::optional<SpriteRect> clip;
    std::optional<Mat4> placement;
};

}  // namespace hm
