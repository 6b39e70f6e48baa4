#include "backends/recast/DetourMap.h"

#include <algorithm>
#include <array>
#include <glm/gtc/type_ptr.hpp>
#include <ranges>

namespace hm {
namespace {

constexpr int kMostWalkers = 64;
constexpr float kWidestWalker = 1;
constexpr int kSearchNodes = 16384;
constexpr int kLongestPath = 1024;
/// A goal farther than this from the surface, along the ground, cannot be reached.
constexpr float kOnSurface = 0.75f;
/// A doorway is some 0.4 m deep, so passing one counts like a detour of 12 m.
constexpr float kDoorwayCost = 30;
constexpr unsigned short kShut = 2;
constexpr int kMostPolygonsAtDoor = 32;

}  // namespace

DetourMap::DetourMap(Owned<dtNavMesh> baked) : mesh(std::move(baked)) {
    query->init(mesh.get(), kSearchNodes);
    crowd->init(kMostWalkers, kWidestWalker, mesh.get());
    filter.setIncludeFlags(kOpen);
    filter.setAreaCost(kDoorwayArea, kDoorwayCost);
    *crowd->getEditableFilter(0) = filter;
    // Fewer sampled directions than the library's default steer as well at a third of the cost.
    dtObstacleAvoidanceParams avoidance = *crowd->getObstacleAvoidanceParams(0);
    avoidance.velBias = 0.5f;
    avoidance.adaptiveDivs = 5;
    avoidance.adaptiveRings = 2;
    avoidance.adaptiveDepth = 2;
    crowd->setObstacleAvoidanceParams(0, &avoidance);
}

DetourMap::Spot DetourMap::Nearest(Vec3 point) const {
    Spot spot;
    // The small box first, which keeps to the point's own floor.
    for (const Vec3 reach : {Vec3(1, 1.2f, 1), Vec3(6, 4, 6)}) {
        query->findNearestPoly(&point.x, &reach.x, &filter, &spot.polygon, &spot.point.x);
        if (spot.polygon) break;
    }
    return spot;
}

NavigationPath DetourMap::FindPath(Vec3 from, Vec3 to, std::span<const Bounds> shut) const {
    FlagDoorways(shut, kShut);
    NavigationPath path = FindOpenPath(from, to);
    FlagDoorways(shut, kOpen);
    return path;
}

void DetourMap::FlagDoorways(std::span<const Bounds> doors, unsigned short flags) const {
    const dtQueryFilter any;
    for (const Bounds& door : doors) {
        const Vec3 center = door.Center();
        const Vec3 reach = door.Extents() + kUp * kOnSurface;
        std::array<dtPolyRef, kMostPolygonsAtDoor> polygons{};
        int count = 0;
        query->queryPolygons(&center.x, &reach.x, &any, polygons.data(), &count, kMostPolygonsAtDoor);
        for (const dtPolyRef polygon : std::span(polygons).first(count)) {
            unsigned char area = 0;
            mesh->getPolyArea(polygon, &area);
            if (area == kDoorwayArea) mesh->setPolyFlags(polygon, flags);
        }
    }
}

NavigationPath DetourMap::FindOpenPath(Vec3 from, Vec3 to) const {
    const Spot start = Nearest(from);
    Spot end = Nearest(to);
    std::array<dtPolyRef, kLongestPath> polygons{};
    int count = 0;
    if (!start.polygon || !end.polygon) return {};
    query->findPath(start.polygon, end.polygon, &start.point.x, &end.point.x, &filter, polygons.data(),
                    &count, kLongestPath);
    if (count == 0) return {};

    const bool arrives = polygons[count - 1] == end.polygon && length(Flat(end.point - to)) <= kOnSurface;
    query->closestPointOnPoly(polygons[count - 1], &to.x, &end.point.x, nullptr);
    NavigationPath path{arrives ? PathStatus::Complete : PathStatus::Partial, std::vector<Vec3>(count + 2)};
    int corners = 0;
    query->findStraightPath(&start.point.x, &end.point.x, polygons.data(), count, &path.corners[0].x, nullptr,
                            nullptr, &corners, count + 2);
    path.corners.resize(corners);
    return path;
}

std::optional<NavigationMap::Walker> DetourMap::AddWalker(Vec3 position, float radius) {
    // A full crowd takes nobody, and those left out ask again in every frame: the search for their spots,
    // which costs far more than a look at the crowd, is then left out too.
    const auto free = [&](int index) { return !crowd->getAgent(index)->active; };
    if (std::ranges::none_of(std::views::iota(0, crowd->getAgentCount()), free)) return std::nullopt;
    const Spot spot = Nearest(position);
    if (!spot.polygon) return std::nullopt;
    dtCrowdAgentParams params{};
    params.radius = radius;
    params.height = 2;
    params.collisionQueryRange = radius * 6;
    params.pathOptimizationRange = radius * 30;
    params.updateFlags = DT_CROWD_ANTICIPATE_TURNS | DT_CROWD_OBSTACLE_AVOIDANCE | DT_CROWD_OPTIMIZE_VIS |
                         DT_CROWD_OPTIMIZE_TOPO;
    const Walker walker = crowd->addAgent(&spot.point.x, &params);
    return walker < 0 ? std::nullopt : std::optional(walker);
}

void DetourMap::SetGoal(Walker walker, std::optional<Vec3> goal) {
    const Spot spot = goal ? Nearest(*goal) : Spot();
    if (spot.polygon) {
        crowd->requestMoveTarget(walker, spot.polygon, &spot.point.x);
    } else {
        crowd->resetMoveTarget(walker);
    }
}

void DetourMap::SetPace(Walker walker, float speed, float acceleration) {
    dtCrowdAgentParams& params = crowd->getEditableAgent(walker)->params;
    params.maxSpeed = speed;
    params.maxAcceleration = acceleration;
}

/// The crowd finds its walkers' ways a few steps a frame, in a queue of a few at a time, and a walker waits
/// without moving until its turn comes: with a score of walkers on the town's long ways, that was many
/// seconds, and longer the fewer frames a second. Each way is found whole here instead, at once.
void DetourMap::Advance(float seconds) {
    for (int i = 0; i < crowd->getAgentCount(); ++i) {
        dtCrowdAgent& walker = *crowd->getEditableAgent(i);
        if (walker.active && (walker.targetState == DT_CROWDAGENT_TARGET_REQUESTING ||
                              walker.targetState == DT_CROWDAGENT_TARGET_WAITING_FOR_QUEUE))
            PlanWay(walker);
    }
    crowd->update(seconds, nullptr);
}

void DetourMap::PlanWay(dtCrowdAgent& walker) const {
    std::array<dtPolyRef, kLongestPath> polygons{};
    int count = 0;
    query->findPath(walker.corridor.getFirstPoly(), walker.targetRef, walker.npos, walker.targetPos, &filter,
                    polygons.data(), &count, kLongestPath);
    if (count == 0) {
        walker.targetState = DT_CROWDAGENT_TARGET_FAILED;
        return;
    }
    // A way that cannot lead all the way ends as near as it gets.
    Vec3 end = glm::make_vec3(walker.targetPos);
    walker.partial = polygons[count - 1] != walker.targetRef;
    if (walker.partial) query->closestPointOnPoly(polygons[count - 1], walker.targetPos, &end.x, nullptr);
    walker.corridor.setCorridor(&end.x, polygons.data(), count);
    walker.boundary.reset();
    walker.targetState = DT_CROWDAGENT_TARGET_VALID;
    walker.targetReplan = false;
    walker.targetReplanTime = 0;
}

NavigationMap::WalkerState DetourMap::StateOf(Walker walker) const {
    const dtCrowdAgent& agent = *crowd->getAgent(walker);
    WalkerState state{glm::make_vec3(agent.npos), glm::make_vec3(agent.vel), std::nullopt};
    if (agent.targetState == DT_CROWDAGENT_TARGET_NONE || agent.targetState == DT_CROWDAGENT_TARGET_FAILED) {
        state.remaining = 0;
    } else if (agent.targetState == DT_CROWDAGENT_TARGET_VALID && agent.ncorners <= 1) {
        state.remaining = length(Flat(glm::make_vec3(agent.corridor.getTarget()) - state.position));
    }
    return state;
}

}  // namespace hm
