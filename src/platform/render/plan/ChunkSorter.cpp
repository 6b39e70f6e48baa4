#include "platform/render/plan/ChunkSorter.h"

#include <algorithm>
#include <limits>

namespace hm {
namespace {

/// Smaller cells cull more triangles and meet fewer lamps, but cost more draw calls. Rooms are small and
/// hold most of the lamps, so they are dealt into finer cells than the outdoors.
constexpr float kCellSize = 10;
constexpr float kRoomCellSize = 4;
/// Longer sides indoors are halved before the triangles are dealt, so that large floors and walls fall into
/// the cells that they cross, and their pieces away from a lamp are short enough for its light to be worked
/// out at their corners. Outdoors, where lamps are few and far between, that would cost more triangles than
/// it spares pixels.
constexpr float kLongestRoomEdge = 2;
/// A face belongs to the space that it looks into, so it is tested this far in front of itself.
constexpr float kFaceClearance = 0.03f;
/// How far an indoor triangle may reach into the walls, floor and ceiling.
constexpr float kOverlap = 0.45f;

constexpr std::size_t kNoChunk = ~std::size_t{0};

}  // namespace

void ChunkSorter::FindNearRooms(const Bounds& bounds) {
    nearRooms.clear();
    for (int i = 0; i < int(rooms.size()); ++i) {
        const Bounds& room = rooms[i]->Extent();
        if (all(lessThan(room.min - kOverlap, bounds.max)) &&
            all(lessThan(bounds.min, room.max + kOverlap))) {
            nearRooms.push_back(i);
        }
    }
}

int ChunkSorter::RoomOfFace(std::span<const Vec3, 4> corners) {
    Bounds bounds;
    for (const Vec3& corner : corners) bounds.Add(corner);
    FindNearRooms(bounds);
    return RoomOf({corners[0], corners[1], corners[2]});
}

void ChunkSorter::Add(const Mesh& mesh, const Mat4& toWorld, Color tint, int material) {
    Place(mesh, toWorld, tint);
    const Bounds bounds = mesh.Extent().Transformed(toWorld);
    FindNearRooms(bounds);

    const bool mirrored = Mirrors(toWorld);
    const float scale = LargestScale(toWorld);
    std::uint32_t at = 0;
    for (const Mesh::Piece& piece : mesh.Pieces()) {
        for (; at < piece.end; at += 3) {
            const std::array source{mesh.indices[at], mesh.indices[at + (mirrored ? 2 : 1)],
                                    mesh.indices[at + (mirrored ? 1 : 2)]};
            const int room =
                RoomOf({placed[source[0]].position, placed[source[1]].position, placed[source[2]].position});
            const float cellSize = room == kOutdoors ? kCellSize : kRoomCellSize;
            // A small thing stays whole, so that it does not bring a draw call to each cell that it touches.
            const bool whole = length(bounds.Extents()) < cellSize / 2;
            Split(source, room == kOutdoors ? std::numeric_limits<float>::infinity() : kLongestRoomEdge);
            for (const std::array<std::uint32_t, 3>& triangle : split) {
                const Vec3 anchor = whole ? bounds.Center()
                                          : (placed[triangle[0]].position + placed[triangle[1]].position +
                                             placed[triangle[2]].position) /
                                                3.0f;
                const glm::ivec3 cell = glm::floor(anchor / cellSize);
                const std::size_t chunk = ChunkFor({material, room, cell.x, cell.z});

                Mesh& target = chunks[chunk].mesh;
                for (const std::uint32_t vertex : triangle) {
                    if (copies[vertex].chunk != chunk) {
                        copies[vertex] = {chunk, std::uint32_t(target.vertices.size())};
                        target.vertices.push_back(placed[vertex]);
                    }
                    target.indices.push_back(copies[vertex].index);
                }
                target.EndPiece(piece.size * scale);
            }
        }
    }
}

void ChunkSorter::Split(const std::array<std::uint32_t, 3>& triangle, float longestEdge) {
    split.clear();
    pending.assign(1, triangle);
    while (!pending.empty()) {
        const std::array<std::uint32_t, 3> corners = pending.back();
        pending.pop_back();
        int longest = 0;
        float longestSquared = 0;
        for (int i = 0; i < 3; ++i) {
            const Vec3 side = placed[corners[(i + 1) % 3]].position - placed[corners[i]].position;
            if (dot(side, side) > longestSquared) longest = i, longestSquared = dot(side, side);
        }
        if (longestSquared <= longestEdge * longestEdge) {
            split.push_back(corners);
            continue;
        }
        // Each side is halved as its own length says, whichever triangle holds it, so that a side shared by
        // two triangles is cut at the same points on both and leaves no cracks.
        const std::uint32_t from = corners[longest], to = corners[(longest + 1) % 3],
                            across = corners[(longest + 2) % 3];
        const std::uint32_t middle = Middle(from, to);
        pending.push_back({from, middle, across});
        pending.push_back({middle, to, across});
    }
}

std::uint32_t ChunkSorter::Middle(std::uint32_t a, std::uint32_t b) {
    const auto [entry, isNew] = middles.try_emplace(std::minmax(a, b), std::uint32_t(placed.size()));
    if (!isNew) return entry->second;
    const MeshVertex &first = placed[a], &second = placed[b];
    MeshVertex middle;
    middle.position = (first.position + second.position) * 0.5f;
    middle.uv = (first.uv + second.uv) * 0.5f;
    middle.color = Pixel::From(Mix(first.color.ToColor(), second.color.ToColor(), 0.5f));
    const Vec3 normal = first.Normal() + second.Normal();
    middle.SetNormal(dot(normal, normal) > 1e-6f ? normalize(normal) : first.Normal());
    middle.packedSway = std::int8_t((first.packedSway + second.packedSway) / 2);
    placed.push_back(middle);
    copies.push_back({kNoChunk, 0});
    return entry->second;
}

void ChunkSorter::Place(const Mesh& mesh, const Mat4& toWorld, Color tint) {
    const Mat3 normalToWorld = NormalMatrix(toWorld);
    placed = mesh.vertices;
    for (MeshVertex& vertex : placed) {
        vertex.position = toWorld * Vec4(vertex.position, 1);
        vertex.SetNormal(normalize(normalToWorld * vertex.Normal()));
        if (tint != kWhite) vertex.color = Pixel::From(vertex.color.ToColor() * tint);
    }
    copies.assign(placed.size(), {kNoChunk, 0});
    middles.clear();
}

int ChunkSorter::RoomOf(const std::array<Vec3, 3>& corners) const {
    if (nearRooms.empty()) return kOutdoors;
    const Vec3 normal = cross(corners[1] - corners[0], corners[2] - corners[0]);
    const Vec3 probe = (corners[0] + corners[1] + corners[2]) / 3.0f +
                       normal * (kFaceClearance / std::max(length(normal), 1e-12f));
    const auto found = std::ranges::find_if(nearRooms, [&](int i) { return rooms[i]->Contains(probe); });
    if (found == nearRooms.end()) return kOutdoors;

    // Ground that runs in under a house is still outdoors.
    const auto isIndoors = [&](Vec3 corner) {
        return std::ranges::any_of(nearRooms, [&](int i) { return rooms[i]->IsNear(corner, kOverlap); });
    };
    return std::ranges::all_of(corners, isIndoors) ? *found : kOutdoors;
}

std::size_t ChunkSorter::ChunkFor(const Key& key) {
    const auto [entry, isNew] = chunkByKey.try_emplace(key, chunks.size());
    if (isNew) chunks.push_back({std::get<0>(key), std::get<1>(key)});
    return entry->second;
}

std::vector<ChunkSorter::Chunk> ChunkSorter::Finish() {
    for (Chunk& chunk : chunks) {
        chunk.mesh.Finish();
        chunk.mesh.vertices.shrink_to_fit();
        chunk.mesh.indices.shrink_to_fit();
    }
    return std::move(chunks);
}

}  // namespace hm
