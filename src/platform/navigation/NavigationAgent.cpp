/*
 * Moves a scene object as a walker on the map of the NavigationArea. SetDestination and Stop only
 * record what is wanted; Prepare passes it to the map along with the pace, and Follow takes the
 * walker's state back, puts the object on the ground and turns it. Follow also measures progress,
 * from which HasEndedItsWay tells arrival or a long blockage.
 */
#include "platform/navigation/NavigationAgent.h"

#include "platform/core/Time.h"
#include "platform/navigation/NavigationArea.h"
#include "platform/physics/Physics.h"
#include "platform/scene/Type.h"
#include "platform/scene/World.h"

namespace hm {
namespace {

constexpr float kNewDestinationDistance = 0.4f;
constexpr float kEndOfWayDistance = 0.3f;
constexpr float kFloorHeight = 1.8f;
constexpr float kHeadway = 0.5f;
constexpr float kBlockedSeconds = 3;
constexpr float kSlowestTurningSpeed = 0.2f;
/// The baked surface is only near the ground, which is looked for this far above and below it.
constexpr float kGroundReach = 0.5f;

}  // namespace

void NavigationAgent::Describe(Type<NavigationAgent>& type) {
    type.Field("speed", &NavigationAgent::speed, NotNegative)
        .Field("canMove", &NavigationAgent::canMove)
        .Field("radius", &NavigationAgent::radius, Positive)
        .Field("acceleration", &NavigationAgent::acceleration, Positive)
        .Field("turnSpeed", &NavigationAgent::turnSpeed, NotNegative);
}

HM_COMPONENT(NavigationAgent);

void NavigationAgent::SetDestination(Vec3 point) {
    // The comparison is with the stored destination, so small moves of a target are ignored until
    // they add up to 0.4 metres.
    if (destination && distance(*destination, point) < kNewDestinationDistance) return;
    // Follow counts this time up even without a destination, so a fresh start clears it. A change
    // of destination on the way does not, so a blocked agent with a moving target is still
    // noticed.
    if (!destination) blockedFor = 0;
    destination = point;
    destinationIsNew = true;
    wayHasEnded = false;
}

void NavigationAgent::Stop() {
    // Makes Prepare pass on the empty destination; otherwise the walker would keep its old goal.
    destinationIsNew = true;
    destination.reset();
}

bool NavigationAgent::HasEndedItsWay() const {
    return destination && (wayHasEnded || blockedFor > kBlockedSeconds);
}

bool NavigationAgent::IsWithin(Vec3 point, float metres) const {
    const Vec3 line = point - Object().Position();
    return length(Flat(line)) <= metres && std::abs(line.y) < kFloorHeight;
}

NavigationPath NavigationAgent::CalculatePath(Vec3 to) const {
    return area ? area->FindPath(Object().Position(), to) : NavigationPath();
}

void NavigationAgent::OnEnable() {
    area = Single<NavigationArea>();
    if (area) area->agents.push_back(this);
}

void NavigationAgent::OnDisable() {
    Leave();
    if (area) std::erase(area->agents, this);
}

void NavigationAgent::Leave() {
    if (walker && area) area->map->RemoveWalker(*walker);
    walker.reset();
    velocity = Vec3(0);
}

void NavigationAgent::Prepare(NavigationMap& map) {
    constexpr float kMovedByOthers = 0.01f;
    // `placedAt` is where this agent last put the object. If something else has moved it since,
    // the walker is dropped and added again below at the new place.
    if (!canMove || distance(Object().Position(), placedAt) > kMovedByOthers) Leave();
    if (!walker && canMove) {
        walker = map.AddWalker(Object().Position(), radius);
        placedAt = Object().Position();
        // The new walker has not been given the goal yet, even if the destination is old.
        destinationIsNew = true;
    }
    if (!walker) return;
    map.SetPace(*walker, speed, acceleration);
    if (std::exchange(destinationIsNew, false)) map.SetGoal(*walker, destination);
}

void NavigationAgent::Follow(const NavigationMap& map, LayerMask ground) {
    if (!walker) return;
    const NavigationMap::WalkerState state = map.StateOf(*walker);
    velocity = state.velocity;
    wayHasEnded = state.remaining && *state.remaining < kEndOfWayDistance;
    blockedFor += Time::Delta();
    // Only getting more than half a metre from the last mark counts as headway, so shuffling to
    // and fro within that distance still adds up to being blocked.
    if (distance(state.position, progressMark) > kHeadway) {
        progressMark = state.position;
        blockedFor = 0;
    }

    Vec3 position = state.position;
    // The ray runs from half a metre above the walker to half a metre below, and passes over the
    // agent's own object. Without a hit the map's height stays.
    const auto hit = Use<Physics>().Raycast(position + kUp * kGroundReach, -kUp, 2 * kGroundReach,
                                            {.layers = ground, .except = &Object()});
    if (hit) position.y = hit->point.y;
    Quat rotation = Object().Rotation();
    if (destination && length(Flat(velocity)) > kSlowestTurningSpeed) {
        rotation = RotateTowards(rotation, LookRotation(Flat(velocity)), turnSpeed * Time::Delta());
    }
    Object().SetPose(position, rotation);
    placedAt = Object().Position();
}

}  // namespace hm
