#pragma once

#include <array>
#include <span>
#include <vector>

#include "platform/core/Lifetime.h"
#include "platform/math/Bounds.h"
#include "platform/math/Pixel.h"

namespace hm {

/// Bare triangles, as colliders need them. A triangle (a, b, c) faces along cross(b - a, c - a).
struct TriangleList {
    std::vector<Vec3> positions;
    std::vector<std::uint32_t> indices;
};

struct MeshVertex {
    Vec3 position{0};
    Vec2 uv{0};
    Pixel color;
    std::array<std::int8_t, 3> packedNormal{};
    std::int8_t packedSway = 0;

    Vec3 Normal() const { return Vec3(packedNormal[0], packedNormal[1], packedNormal[2]) / kUnit; }
    void SetNormal(Vec3 unit) {
        const Vec3 scaled = unit * kUnit;
        packedNormal = {std::int8_t(scaled.x), std::int8_t(scaled.y), std::int8_t(scaled.z)};
    }
    /// How far the wind moves the vertex, from 0 (rooted) to 1.
    void SetSway(float share) { packedSway = std::int8_t(Clamp01(share) * kUnit); }

    bool operator==(const MeshVertex&) const = default;

    static constexpr float kUnit = 127;
};

/// A run of a mesh's indices that one draw call draws.
struct IndexRange {
    std::uint32_t first = 0;
    std::uint32_t count = 0;

    bool operator==(const IndexRange&) const = default;
};

/// Triangles that are drawn with one material. They come in pieces, the smallest first: what stands on a
/// room's floor or against its walls is drawn before them and spares the pixels that it covers, and leaving
/// out what is too small to see from afar only moves the start of the draw call.
class Mesh {
public:
    struct Piece {
        float size;         ///< The side of a square that covers as much of the view, in metres.
        std::uint32_t end;  ///< One past its last index.
        Bounds extent;      ///< Of its triangles, in the mesh's own space; measured by `Finish`.
    };

    std::vector<MeshVertex> vertices;
    std::vector<std::uint32_t> indices;

    /// Makes one piece of the indices added since the last piece.
    void EndPiece(float size);
    /// Call after every change: orders the pieces, measures the bounds and raises the revision.
    void Finish();
    /// Keeps the memory.
    void Clear();

    const std::vector<Piece>& Pieces() const { return pieces; }
    const Bounds& Extent() const { return extent; }
    /// The length of the longest side of any of its triangles, in its own metres.
    float LongestEdge() const { return longestEdge; }
    std::uint64_t Revision() const { return revision; }
    /// Lets a backend drop its copy as soon as this mesh is gone.
    Watch MakeWatch() const { return lifetime.MakeWatch(); }
    /// The indices that draw the pieces of at least `size`.
    IndexRange DownTo(float size) const;
    /// The pieces that `range`, as `DownTo` gives it, draws.
    std::span<const Piece> PiecesOf(IndexRange range) const;
    /// The size of the smallest piece with a triangle whose bounds reach into the box, or the greatest float
    /// where none do: drawn down to that size, the mesh has everything that it has there.
    float SmallestPieceReaching(const Bounds& box) const;

private:
    std::vector<Piece> pieces;
    Bounds extent;
    float longestEdge = 0;
    std::uint64_t revision = 0;
    OwnLifetime lifetime;
};

/// Turns normals as `matrix` turns surfaces; the results need normalising.
Mat3 NormalMatrix(const Mat4& matrix);
/// Whether `matrix` turns triangles inside out.
bool Mirrors(const Mat4& matrix);
float LargestScale(const Mat4& matrix);

}  // namespace hm
