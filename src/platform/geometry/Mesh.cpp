/*
 * Keeps a mesh's indices grouped into pieces sorted by size, so that leaving out small ones only
 * takes a later start. Callers add vertices and indices, close each piece with `EndPiece`, and
 * call `Finish` before they ask for ranges or bounds. A piece stores only its end; its start is
 * the end of the one before, so pieces and indices have to be reordered together. The free
 * functions at the end tell how a matrix treats normals, winding and size.
 */
#include "platform/geometry/Mesh.h"

#include <algorithm>
#include <cmath>
#include <numeric>
#include <utility>

#include "platform/core/Revision.h"

namespace hm {

void Mesh::EndPiece(float size) {
    const auto end = std::uint32_t(indices.size());
    // Without new indices no piece is made, so an extra call changes nothing.
    if (end == (pieces.empty() ? 0 : pieces.back().end)) return;
    // A neighbour of equal size is merged: it is dropped, and the new piece starts where it
    // started.
    if (!pieces.empty() && pieces.back().size == size) pieces.pop_back();
    pieces.push_back({size, end, {}});
}

void Mesh::Finish() {
    // Indices that nobody closed get the greatest size, which sorts them last and keeps them in
    // the range of `DownTo` at whatever size is asked.
    EndPiece(std::numeric_limits<float>::max());
    if (!std::ranges::is_sorted(pieces, std::less{}, &Piece::size)) {
        const std::vector<Piece> unsorted = std::exchange(pieces, {});
        const std::vector<std::uint32_t> source = std::exchange(indices, {});
        std::vector<std::size_t> order(unsorted.size());
        std::iota(order.begin(), order.end(), 0);
        std::ranges::stable_sort(order, std::less{}, [&](std::size_t i) { return unsorted[i].size; });
        indices.reserve(source.size());
        for (const std::size_t i : order) {
            indices.insert(indices.end(), source.begin() + (i == 0 ? 0 : unsorted[i - 1].end),
                           source.begin() + unsorted[i].end);
            // Rebuilds the ends for the new order and merges equal sizes that have become
            // neighbours: 5, 1, 5 turns into 1, 5.
            EndPiece(unsorted[i].size);
        }
    }
    extent = {};
    for (const MeshVertex& vertex : vertices) extent.Add(vertex.position);
    std::uint32_t first = 0;
    for (Piece& piece : pieces) {
        piece.extent = {};
        for (std::uint32_t i = first; i < piece.end; ++i) piece.extent.Add(vertices[indices[i]].position);
        first = piece.end;
    }
    float longest = 0;
    for (std::size_t i = 0; i + 2 < indices.size(); i += 3) {
        const Vec3 a = vertices[indices[i]].position, b = vertices[indices[i + 1]].position,
                   c = vertices[indices[i + 2]].position;
        // Compares squared lengths, so one root at the end is enough.
        longest = std::max({longest, dot(b - a, b - a), dot(c - b, c - b), dot(a - c, a - c)});
    }
    longestEdge = std::sqrt(longest);
    revision = NextRevision();
}

// The bounds, longest edge and revision keep their old values until the next `Finish`.
void Mesh::Clear() {
    vertices.clear();
    indices.clear();
    pieces.clear();
}

IndexRange Mesh::DownTo(float size) const {
    // Needs the sorted order. Sizes 0.1, 0.5 and 2 with ends 30, 90 and 300 give, for 0.5, a start
    // of 30 and a count of 270.
    const auto kept =
        std::ranges::partition_point(pieces, [size](const Piece& piece) { return piece.size < size; });
    const std::uint32_t first = kept == pieces.begin() ? 0 : std::prev(kept)->end;
    return {first, std::uint32_t(indices.size()) - first};
}

std::span<const Mesh::Piece> Mesh::PiecesOf(IndexRange range) const {
    // Looks only at the start of the range and takes it to run to the last index.
    const auto from = std::ranges::upper_bound(pieces, range.first, {}, &Piece::end);
    return {from, pieces.end()};
}

float Mesh::SmallestPieceReaching(const Bounds& box) const {
    float smallest = std::numeric_limits<float>::max();
    std::uint32_t first = 0;
    for (const Piece& piece : pieces) {
        // The size test ends the search at the first hit and then skips the later pieces, which
        // are larger.
        for (std::uint32_t i = first; i + 2 < piece.end && piece.size < smallest; i += 3) {
            Bounds triangle;
            for (std::uint32_t corner = i; corner < i + 3; ++corner)
                triangle.Add(vertices[indices[corner]].position);
            if (triangle.Overlaps(box)) smallest = piece.size;
        }
        first = piece.end;
    }
    return smallest;
}

Mat3 NormalMatrix(const Mat4& matrix) {
    const Vec3 x = matrix[0], y = matrix[1], z = matrix[2];
    // The cross products equal the inverse transpose times the determinant, so a flattening matrix
    // causes no division by zero. The sign undoes a negative determinant, which would point the
    // normals inwards.
    return Mat3(cross(y, z), cross(z, x), cross(x, y)) * (Mirrors(matrix) ? -1.0f : 1.0f);
}

bool Mirrors(const Mat4& matrix) {
    return determinant(Mat3(matrix)) < 0;
}

float LargestScale(const Mat4& matrix) {
    return std::max({length(Vec3(matrix[0])), length(Vec3(matrix[1])), length(Vec3(matrix[2]))});
}

}  // namespace hm
