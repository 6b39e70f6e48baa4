#pragma once

#include <map>
#include <span>
#include <tuple>

#include "platform/geometry/Mesh.h"
#include "platform/render/plan/Room.h"

namespace hm {

/// Deals the triangles of things that never move into a few large meshes: one for each material in each cell
/// of a grid over each room and over the outdoors, so that each meets only the lamps that reach it.
class ChunkSorter {
public:
    static constexpr int kOutdoors = -1;

    struct Chunk {
        int material;
        int room;  ///< An index into the rooms, or `kOutdoors`.
        Mesh mesh;
    };

    explicit ChunkSorter(std::vector<const Room*> rooms) : rooms(std::move(rooms)) {}

    /// `material` is any number by which the caller tells materials apart.
    void Add(const Mesh& mesh, const Mat4& toWorld, Color tint, int material);
    std::vector<Chunk> Finish();
    /// The room, or `kOutdoors`, that a flat face whose corners these are in the world belongs to, as its
    /// triangles would: wound as they are drawn, it belongs to the space that it looks into.
    int RoomOfFace(std::span<const Vec3, 4> corners);

private:
    using Key = std::tuple<int, int, int, int>;

    void Place(const Mesh& mesh, const Mat4& toWorld, Color tint);
    void FindNearRooms(const Bounds& bounds);
    int RoomOf(const std::array<Vec3, 3>& corners) const;
    /// Halves the triangle's sides longer than `longestEdge` into `split`, adding the new corners to
    /// `placed`.
    void Split(const std::array<std::uint32_t, 3>& triangle, float longestEdge);
    std::uint32_t Middle(std::uint32_t a, std::uint32_t b);
    std::size_t ChunkFor(const Key& key);

    std::vector<const Room*> rooms;
    std::vector<Chunk> chunks;
    std::map<Key, std::size_t> chunkByKey;

    /// Where each vertex of the mesh being added was last copied to.
    struct Copy {
        std::size_t chunk;
        std::uint32_t index;
    };
    std::vector<MeshVertex> placed;
    std::vector<Copy> copies;
    std::vector<int> nearRooms;
    std::vector<std::array<std::uint32_t, 3>> split, pending;
    std::map<std::pair<std::uint32_t, std::uint32_t>, std::uint32_t> middles;
};

}  // namespace hm
