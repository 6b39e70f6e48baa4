/*
 * Keeps a baked Detour mesh together with a query and a crowd, and serves them through the
 * NavigationMap interface: paths between two points, and walkers that are moved on by time.
 */
#pragma once

#include <DetourCrowd.h>

#include "backends/recast/Owned.h"
#include "platform/navigation/NavigationBackend.h"

namespace hm {

class DetourMap final : public NavigationMap {
public:
    // Differs from RC_WALKABLE_AREA, which is 63, so Recast keeps doorway cells out of the floor's
    // regions.
    static constexpr unsigned char kDoorwayArea = 1;
    /// The flag of every polygon that may be walked on.
    static constexpr unsigned short kOpen = 1;

    explicit DetourMap(Owned<dtNavMesh> baked);

    NavigationPath FindPath(Vec3 from, Vec3 to, std::span<const Bounds> shut) const override;
    std::optional<Walker> AddWalker(Vec3 position, float radius) override;
    void RemoveWalker(Walker walker) override { crowd->removeAgent(walker); }
    void SetGoal(Walker walker, std::optional<Vec3> goal) override;
    void SetPace(Walker walker, float speed, float acceleration) override;
    WalkerState StateOf(Walker walker) const override;
    void Advance(float seconds) override;

private:
    struct Spot {
        dtPolyRef polygon = 0;  ///< 0 when there is no surface near.
        Vec3 point{0};
    };

    Spot Nearest(Vec3 point) const;
    NavigationPath FindOpenPath(Vec3 from, Vec3 to) const;
    void PlanWay(dtCrowdAgent& walker) const;
    void FlagDoorways(std::span<const Bounds> doors, unsigned short flags) const;

    // Declared before the query and the crowd, so that it is destroyed after them: a Detour query
    // keeps a plain pointer to its mesh.
    Owned<dtNavMesh> mesh;
    Owned<dtNavMeshQuery> query{dtAllocNavMeshQuery(), dtFreeNavMeshQuery};
    Owned<dtCrowd> crowd{dtAllocCrowd(), dtFreeCrowd};
    dtQueryFilter filter;
};

}  // namespace hm
