/*
 * Turns loose triangles into a tiled Detour mesh. The triangles are sorted into square tiles, and
 * each tile is baked on its own: voxels, floors, regions, outlines, polygons and at last a block
 * of Detour data. Tiles share only input that is not written to, so they are baked in parallel;
 * they join the mesh afterwards, one by one. A tile without floor, or one where a step failed, has
 * no data, and the result is null when no tile could be added.
 */
#include "backends/recast/RecastNavigation.h"

#include <DetourNavMeshBuilder.h>
#include <Recast.h>

#include <algorithm>
#include <cmath>
#include <glm/gtc/type_ptr.hpp>

#include "backends/recast/DetourMap.h"
#include "platform/core/Parallel.h"
#include "platform/geometry/Mesh.h"

namespace hm {
namespace {

constexpr int kTileCells = 128;
// 4096 tiles take 12 bits and 1024 polygons take 10. With 32-bit polygon references that leaves 10
// bits for the salt, the fewest that Detour's init accepts, so neither limit can grow alone.
constexpr int kMostTiles = 1 << 12;
constexpr int kMostPolygonsInTile = 1 << 10;
constexpr float kCellHeight = 0.05f;
/// Smaller islands, such as table tops, are dropped. In square metres.
constexpr float kSmallestIsland = 2.5f;
constexpr float kEdgeErrorCells = 1.3f;
constexpr float kHeightSampleDistance = 2;
constexpr float kHeightError = 0.15f;

struct Tile {
    int x = 0, z = 0;
    std::vector<int> corners;  ///< Of the triangles that reach into the tile or its border.
    // Allocated by Detour. The mesh owns it once addTile has succeeded; until then it must be
    // freed with dtFree.
    unsigned char* data = nullptr;
    int dataSize = 0;
};

class Baker {
public:
    Baker(const TriangleList& triangles, std::span<const Bounds> doorBoxes, const Bounds& area,
          const WalkerShape& walker)
        : world(triangles), doors(doorBoxes), bounds(area), shape(walker) {}

    float TileSize() const { return kTileCells * shape.cell; }

    /// Empty when the area needs too many.
    std::vector<Tile> SortIntoTiles() const {
        // With a cell of 0.25 a tile is 32 wide, so an area of 70 by 40 takes 3 by 2 tiles.
        const Vec3 counts = glm::ceil((bounds.max - bounds.min) / TileSize());
        if (counts.x * counts.z > kMostTiles) return {};
        // An area without extent still gets one tile.
        const glm::ivec3 last = glm::max(glm::ivec3(counts) - 1, 0);
        std::vector<Tile> tiles;
        for (int z = 0; z <= last.z; ++z) {
            for (int x = 0; x <= last.x; ++x) tiles.push_back({x, z, {}});
        }
        for (size_t i = 0; i + 2 < world.indices.size(); i += 3) {
            Bounds box;
            for (size_t corner = i; corner < i + 3; ++corner) box.Add(world.positions[world.indices[corner]]);
            // A triangle goes to each tile whose border it reaches, so that neighbours see the
            // same ground along their common edge. With tiles of 32 and a border of 1, one from x
            // = 31.5 to 33 spans 30.5 to 34 and lands in tiles 0 and 1. A triangle beyond the area
            // gives an empty range, as only the inner ends are clamped.
            const glm::ivec3 from =
                glm::max(glm::floor((box.min - Border() - bounds.min) / TileSize()), 0.0f);
            const glm::ivec3 to =
                glm::min(glm::floor((box.max + Border() - bounds.min) / TileSize()), Vec3(last));
            for (int z = from.z; z <= to.z; ++z) {
                for (int x = from.x; x <= to.x; ++x) {
                    // Rows run along x, in the order in which the tiles were pushed above.
                    std::vector<int>& corners = tiles[z * (last.x + 1) + x].corners;
                    corners.insert(corners.end(), &world.indices[i], &world.indices[i] + 3);
                }
            }
        }
        return tiles;
    }

    // Writes to nothing but its tile, which is what lets several run at once. Leaving early at any
    // step leaves the tile's data null.
    void Bake(Tile& tile) const {
        if (tile.corners.empty()) return;
        rcContext context(false);
        const Owned<rcCompactHeightfield> floors(rcAllocCompactHeightfield(), rcFreeCompactHeightfield);
        const Owned<rcContourSet> outlines(rcAllocContourSet(), rcFreeContourSet);
        const Owned<rcPolyMesh> polygons(rcAllocPolyMesh(), rcFreePolyMesh);
        const Owned<rcPolyMeshDetail> heights(rcAllocPolyMeshDetail(), rcFreePolyMeshDetail);
        // In cells: with a cell of 0.25 it is 2.5 / 0.0625 = 40, and regions below 160 cells are
        // merged into neighbours where possible.
        const int smallestRegion = static_cast<int>(kSmallestIsland / (shape.cell * shape.cell));
        // Shrinking the floor by the walker's radius lets the mesh be used for its centre, as if
        // it were a point.
        if (!FindFloors(context, tile, *floors) || !rcErodeWalkableArea(&context, RadiusCells(), *floors))
            return;
        // Must come before the regions: Recast does not join cells of different areas, so doorways
        // get polygons of their own that can be flagged apart from the floor.
        MarkDoorways(context, *floors);
        const bool built =
            rcBuildDistanceField(&context, *floors) &&
            rcBuildRegions(&context, *floors, BorderCells(), smallestRegion, 4 * smallestRegion) &&
            rcBuildContours(&context, *floors, kEdgeErrorCells, kTileCells / 2, *outlines) &&
            rcBuildPolyMesh(&context, *outlines, DT_VERTS_PER_POLYGON, *polygons) &&
            rcBuildPolyMeshDetail(&context, *polygons, *floors, kHeightSampleDistance, kHeightError,
                                  *heights);
        if (built && polygons->npolys > 0) Pack(*polygons, *heights, tile);
    }

private:
    // The 0.01 absorbs rounding: a quotient of 3.0000002 gives 3 cells, not 4, while 3.2 still
    // gives 4.
    int RadiusCells() const { return static_cast<int>(std::ceil(shape.radius / shape.cell - 0.01f)); }
    // Erosion eats a radius inwards from the edge of the grid; the 3 further cells keep that edge
    // effect out of the tile itself.
    int BorderCells() const { return RadiusCells() + 3; }
    float Border() const { return static_cast<float>(BorderCells()) * shape.cell; }

    bool FindFloors(rcContext& context, const Tile& tile, rcCompactHeightfield& floors) const {
        // The tile's square, widened by the border on each side; the height is that of the whole
        // area. With a border of 6 the grid is 128 + 12 = 140 cells wide.
        const Vec3 low = bounds.min + Vec3(tile.x, 0, tile.z) * TileSize() - Vec3(Border(), 0, Border());
        const float side = TileSize() + 2 * Border();
        const Vec3 high(low.x + side, bounds.max.y, low.z + side);
        const int cells = kTileCells + 2 * BorderCells();
        // Headroom is rounded up and the climb to the nearest: a height of 1.82 is 36.4 and
        // becomes 37, a step of 0.42 is 8.4 and becomes 8.
        const int height = static_cast<int>(std::ceil(shape.height / kCellHeight));
        const int climb = static_cast<int>(std::lround(shape.step / kCellHeight));
        // Bake has turned away tiles without corners, so there is a first position.
        const float* positions = glm::value_ptr(world.positions.front());
        const int positionCount = static_cast<int>(world.positions.size());

        std::vector<unsigned char> areas;
        for (size_t i = 0; i < tile.corners.size(); i += 3) {
            const auto corner = [&](size_t k) { return world.positions[tile.corners[i + k]]; };
            // Either side counts: an underside has no room above it, and is filtered out for that.
            const float level = std::abs(Direction(cross(corner(1) - corner(0), corner(2) - corner(0))).y);
            // With a slope of 45 degrees the limit is 0.71: a floor tilted by 30 has 0.87 and
            // passes, one tilted by 60 has 0.5 and does not. Steep triangles are still rasterised,
            // as obstacles.
            areas.push_back(level >= std::cos(radians(shape.slope)) ? RC_WALKABLE_AREA : RC_NULL_AREA);
        }
        const Owned<rcHeightfield> solid(rcAllocHeightfield(), rcFreeHeightField);
        if (!rcCreateHeightfield(&context, *solid, cells, cells, &low.x, &high.x, shape.cell, kCellHeight) ||
            !rcRasterizeTriangles(&context, positions, positionCount, tile.corners.data(), areas.data(),
                                  static_cast<int>(areas.size()), *solid, climb)) {
            return false;
        }
        // This one makes spans walkable, so it goes first; the two after it can still reject them
        // for a ledge or for too little headroom.
        rcFilterLowHangingWalkableObstacles(&context, climb, *solid);
        rcFilterLedgeSpans(&context, height, climb, *solid);
        rcFilterWalkableLowHeightSpans(&context, height, *solid);
        return rcBuildCompactHeightfield(&context, height, climb, *solid, floors);
    }

    void MarkDoorways(rcContext& context, rcCompactHeightfield& floors) const {
        // The box grows by a cell sideways and by a step downwards, so that floor slightly below
        // the door is marked too. Cells that are not walkable keep their area.
        const Vec3 margin(shape.cell, shape.step, shape.cell);
        for (const Bounds& door : doors) {
            const Vec3 low = door.min - margin;
            const Vec3 high = door.max + Flat(margin);
            rcMarkBoxArea(&context, &low.x, &high.x, DetourMap::kDoorwayArea, floors);
        }
    }

    void Pack(rcPolyMesh& polygons, const rcPolyMeshDetail& heights, Tile& tile) const {
        // Recast leaves the flags at 0, and a Detour filter passes no polygon without a flag.
        std::fill_n(polygons.flags, polygons.npolys, DetourMap::kOpen);
        dtNavMeshCreateParams params{};
        params.verts = polygons.verts;
        params.vertCount = polygons.nverts;
        params.polys = polygons.polys;
        params.polyAreas = polygons.areas;
        params.polyFlags = polygons.flags;
        params.polyCount = polygons.npolys;
        params.nvp = polygons.nvp;
        params.detailMeshes = heights.meshes;
        params.detailVerts = heights.verts;
        params.detailVertsCount = heights.nverts;
        params.detailTris = heights.tris;
        params.detailTriCount = heights.ntris;
        params.walkableHeight = shape.height;
        params.walkableRadius = shape.radius;
        params.walkableClimb = shape.step;
        params.tileX = tile.x;
        // Detour calls the second axis of its tile grid y; here it is z.
        params.tileY = tile.z;
        // Recast took the border off these bounds when it built the outlines, so neighbouring
        // tiles meet edge to edge.
        rcVcopy(params.bmin, polygons.bmin);
        rcVcopy(params.bmax, polygons.bmax);
        params.cs = shape.cell;
        params.ch = kCellHeight;
        // On failure the data stays null, which the caller treats like a tile without floor.
        dtCreateNavMeshData(&params, &tile.data, &tile.dataSize);
    }

    // Only referred to, as are the doors, so both must outlive the baker.
    const TriangleList& world;
    std::span<const Bounds> doors;
    Bounds bounds;
    WalkerShape shape;
};

}  // namespace

std::unique_ptr<NavigationMap> RecastNavigation::Bake(const TriangleList& world,
                                                      std::span<const Bounds> doors, const Bounds& within,
                                                      const WalkerShape& shape) const {
    const Baker baker(world, doors, within, shape);
    std::vector<Tile> tiles = baker.SortIntoTiles();
    if (tiles.empty()) return nullptr;

    Owned<dtNavMesh> mesh(dtAllocNavMesh(), dtFreeNavMesh);
    const dtNavMeshParams layout{{within.min.x, within.min.y, within.min.z},
                                 baker.TileSize(),
                                 baker.TileSize(),
                                 static_cast<int>(tiles.size()),
                                 kMostPolygonsInTile};
    if (dtStatusFailed(mesh->init(&layout))) return nullptr;

    // Adding to the mesh waits until all are baked and follows the order of the tiles, whichever
    // finished first.
    ForEachInParallel(tiles.size(), [&](size_t i) { baker.Bake(tiles[i]); });
    bool anyTile = false;
    for (const Tile& tile : tiles) {
        if (tile.data &&
            dtStatusSucceed(mesh->addTile(tile.data, tile.dataSize, DT_TILE_FREE_DATA, 0, nullptr))) {
            anyTile = true;
        } else {
            // Reached with null for an empty tile, which dtFree accepts, or with data that the
            // mesh refused and does not own.
            dtFree(tile.data);
        }
    }
    return anyTile ? std::make_unique<DetourMap>(std::move(mesh)) : nullptr;
}

}  // namespace hm
