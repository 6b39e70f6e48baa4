#include "platform/render/plan/ChunkSorter.h"

#include <algorithm>

namespace hm {
namespace {

/// Smaller cells cull more triangles and meet fewer lights, but cost more draw calls.
constexpr float kCellSize = 10;
/// A face belongs to the space that it looks into, so it is tested this far in front of itself.
constexpr float kFaceClearance = 0.03f;
/// How far an indoor triangle may reach into the walls, floor and ceiling.
constexpr float kOverlap = 0.45f;

constexpr std::size_t kNoChunk = ~std::size_t{0};

}  // namespace

void ChunkSorter::Add(const Mesh& mesh, const Mat4& toWorld, Color tint, int material) {
    Place(mesh, toWorld, tint);
    const Bounds bounds = mesh.Extent().Transformed(toWorld);
    nearRooms.clear();
    for (int i = 0; i < int(rooms.size()); ++i) {
        const Bounds& room = rooms[i]->Extent();
        if (all(lessThan(room.min - kOverlap, bounds.max)) &&
            all(lessThan(bounds.min, room.max + kOverlap))) {
            nearRooms.push_back(i);
        }
    }

    const bool mirrored = Mirrors(toWorld);
    const float scale = LargestScale(toWorld);
    std::uint32_t at = 0;
    for (const Mesh::Piece& piece : mesh.Pieces()) {
        for (; at < piece.end; at += 3) {
            const std::array source{mesh.indices[at], mesh.indices[at + (mirrored ? 2 : 1)],
                                    mesh.indices[at + (mirrored ? 1 : 2)]};
            const std::array corners{placed[source[0]].position, placed[source[1]].position,
                                     placed[source[2]].position};
            const int room = RoomOf(corners);
            // A small thing stays whole, so that it does not bring a draw call to each cell that it touches.
            const Vec3 anchor = length(bounds.Extents()) < kCellSize / 2
                                    ? bounds.Center()
                                    : (corners[0] + corners[1] + corners[2]) / 3.0f;
            const glm::ivec3 cell = room == kOutdoors ? glm::floor(anchor / kCellSize) : Vec3(0);
            const std::size_t chunk = ChunkFor({material, room, cell.x, cell.z});

            Mesh& target = chunks[chunk].mesh;
            for (const std::uint32_t vertex : source) {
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

void ChunkSorter::Place(const Mesh& mesh, const Mat4& toWorld, Color tint) {
    const Mat3 normalToWorld = NormalMatrix(toWorld);
    placed = mesh.vertices;
    for (MeshVertex& vertex : placed) {
        vertex.position = toWorld * Vec4(vertex.position, 1);
        vertex.SetNormal(normalize(normalToWorld * vertex.Normal()));
        if (tint != kWhite) vertex.color = Pixel::From(vertex.color.ToColor() * tint);
    }
    copies.assign(placed.size(), {kNoChunk, 0});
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
