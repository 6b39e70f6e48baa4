/*
 * Brings the body to a goal along the scene's ways, using only the mouse and keys that Steering
 * offers. Each round plans a list of corners from the feet to the goal and walks them in turn; a
 * door opened on the way or an obstacle felt round ends the round, and the next one plans from the
 * new position. The search for a place to use an object measures its candidates by the same ways.
 * All of it needs a current body, and the step fails without one.
 */
#include "autoplay/Travel.h"

#include <algorithm>
#include <tuple>

#include "autoplay/Steering.h"
#include "game/world/doors/Door.h"
#include "platform/character/locomotion/CharacterLocomotion.h"
#include "platform/navigation/NavigationArea.h"
#include "platform/physics/Physics.h"
#include "platform/scene/World.h"

namespace hm::autoplay {
namespace {

constexpr float kStallSeconds = 0.5f;
// A round whose way is more than a metre shorter than the shortest so far starts the count again;
// nine more may then follow without such a gain.
constexpr int kMostSetbacks = 10;
// Both the distance at which a corner counts as reached and the slack allowed when testing for a
// clear line.
constexpr float kAtCorner = 0.2f;
/// Corners graze walls, so one that cannot quite be reached counts from this far.
constexpr float kCloseToCorner = 0.5f;
constexpr float kDoorReach = 1.7f;
constexpr float kPromptSeconds = 0.15f;
// Sixteen headings lie 22.5 degrees apart, so index 4 is a quarter turn.
constexpr int kHeadings = 16;

Vec3 Feet() {
    return CurrentBody().Object().Position();
}

Vec3 Heading(int index) {
    return FromEuler(kUp * (360.0f * static_cast<float>(index) / kHeadings)) * kForward;
}

// Measured on the map, without height. No corners or a single one give 0.
float LengthOf(std::span<const Vec3> corners) {
    float sum = 0;
    for (size_t i = 1; i < corners.size(); ++i) sum += length(Flat(corners[i] - corners[i - 1]));
    return sum;
}

// Boxes of the solid colliders of doors that are locked and shut, for the path search to keep out
// of. Triggers are left out, as they block nobody.
std::vector<Bounds> LockedDoors() {
    std::vector<Bounds> boxes;
    for (const Door* door : FindAll<Door>()) {
        if (!door->IsLocked() || door->DoorIsOpen()) continue;
        for (const Collider* leaf : door->Object().GetAllInChildren<Collider>()) {
            if (!leaf->IsTrigger()) boxes.push_back(leaf->WorldBounds());
        }
    }
    return boxes;
}

/// How far the body gets from `feet` along `heading`, up to `reach`.
float FreeWay(Vec3 feet, Vec3 heading, float reach) {
    constexpr float kRadius = 0.27f;
    constexpr float kHeight = 0.7f;
    // The sphere spans heights from 0.43 to 0.97 above the feet, so lower things such as steps and
    // thresholds are not felt. Without a hit the result is exactly `reach`, which StepRound relies
    // on when it compares with ==.
    const auto hit =
        Use<Physics>().SphereCast(feet + kUp * kHeight, kRadius, heading, reach, CurrentBody().Obstacles());
    return hit ? hit->distance : reach;
}

bool IsInReach(Vec3 from, Vec3 point) {
    const Vec3 way = Flat(point - from);
    // A point 1 m off needs more than 0.8 m of free way. The first test also spares the cast a
    // direction of no length.
    return length(way) <= kAtCorner || FreeWay(from, Direction(way), length(way)) > length(way) - kAtCorner;
}

NavigationPath WayFrom(Vec3 from, Vec3 goal, std::span<const Bounds> lockedDoors) {
    const NavigationArea* area = Single<NavigationArea>();
    return area ? area->FindPath(from, goal, lockedDoors) : NavigationPath();
}

/// The ways begin on the walkable surface nearest the feet, which, where the feet stand in a nook that the
/// surface leaves out, may lie beyond a wall. The way then begins instead from a spot a step or two away that
/// the body can walk to and whose way begins where it stands.
NavigationPath WayTo(Vec3 goal, std::span<const Bounds> lockedDoors) {
    NavigationPath way = WayFrom(Feet(), goal, lockedDoors);
    if (way.corners.empty() || IsInReach(Feet(), way.corners.front())) return way;
    constexpr float kSteps[] = {0.3f, 0.6f, 0.9f, 1.2f, 1.5f};
    // The rings are tried from the smallest outwards, and the first with a usable spot decides,
    // even if a wider one would give a shorter way.
    for (const float step : kSteps) {
        std::optional<NavigationPath> best;
        for (int i = 0; i < kHeadings; ++i) {
            const Vec3 spot = Feet() + Heading(i) * step;
            if (FreeWay(Feet(), Heading(i), step) < step) continue;
            NavigationPath near = WayFrom(spot, goal, lockedDoors);
            if (near.corners.empty() || !IsInReach(spot, near.corners.front())) continue;
            if (!best || LengthOf(near.corners) < LengthOf(best->corners)) best = std::move(near);
        }
        if (best) {
            // Callers take the first corner for the place where the body stands and walk from the
            // second on, so the feet must come first and the spot's way after them.
            best->corners.insert(best->corners.begin(), Feet());
            return *best;
        }
    }
    // No nearby spot helped, so the first way is used although its beginning may be out of reach.
    return way;
}

/// From the feet to the goal itself; a straight line where no way is known.
std::vector<Vec3> CornersTo(Vec3 goal) {
    std::vector<Vec3> corners = WayTo(goal, LockedDoors()).corners;
    if (corners.empty()) {
        // No floor is near the goal's height, so the ground below or above it is meant.
        constexpr float kSkyHeight = 20;
        const auto ground = Use<Physics>().Raycast(Flat(goal) + kUp * kSkyHeight, -kUp, Physics::kFar);
        if (ground) corners = WayTo(ground->point, LockedDoors()).corners;
    }
    if (corners.empty()) corners.push_back(Feet());
    // The list ends at the goal itself, unless the way already ends within 0.05 m of it. It has at
    // least two corners, so the walk, which starts at index 1, has somewhere to go.
    if (corners.size() == 1 || length(Flat(corners.back() - goal)) > kAtCorner / 4) corners.push_back(goal);
    return corners;
}

/// Feels a way over a small grid, round what the scene's ways know nothing of, such as an open door. It ends
/// at the first spot with a clear line to `corner`, or else at the nearest.
void StepRound(Player& player, Vec3 corner) {
    constexpr float kCell = 0.3f;
    constexpr size_t kMostSpots = 400;
    // `before` is the index of the spot from which this one was found. The start has index 0,
    // where the walk back ends.
    struct Spot {
        glm::ivec3 cell;
        size_t before;
    };
    const Vec3 origin = Feet();
    const auto place = [&](const Spot& spot) { return origin + Vec3(spot.cell) * kCell; };
    const auto rest = [&](const Spot& spot) { return Flat(corner - place(spot)); };
    std::vector<Spot> spots{{glm::ivec3(0), 0}};
    size_t end = 0;
    // The list grows while it is read, which makes this a breadth-first search: spots fewer cells
    // away come first. At most 400 are looked at, so it ends in the open too.
    for (size_t i = 0; i < spots.size() && i < kMostSpots; ++i) {
        // This is a copy because the push_back below may move the vector's contents.
        const Spot spot = spots[i];
        const float left = length(rest(spot));
        if (left < length(rest(spots[end]))) end = i;
        // The start is left out, since the straight walk from there has just failed.
        if (i > 0 && FreeWay(place(spot), Direction(rest(spot)), left) > left - kAtCorner) {
            end = i;
            break;
        }
        for (const glm::ivec3 step : {glm::ivec3(1, 0, 0), {-1, 0, 0}, {0, 0, 1}, {0, 0, -1}}) {
            if (std::ranges::count(spots, spot.cell + step, &Spot::cell) == 0 &&
                FreeWay(place(spot), step, kCell) == kCell)
                spots.push_back({spot.cell + step, i});
        }
    }
    std::vector<Vec3> steps;
    // Follows the links from the end back to the start, hence the reversal. An end of 0 leaves no
    // steps, and nothing is walked.
    for (; end != 0; end = spots[end].before) steps.push_back(place(spots[end]));
    std::ranges::reverse(steps);
    for (const Vec3 step : steps)
        TryWalkTo(player, step, {.near = kCell / 3, .patience = kStallSeconds, .brakes = false});
}

struct DoorAhead {
    Door* door = nullptr;
    Vec3 point{0};
};

// Looks along a ray one metre above the feet, a little past the corner but no further than the
// door can be used from: a corner 0.4 m away gives 0.9 m, one 5 m away gives 1.7 m. An empty
// result stands for no door, an open or locked one, or one that shares a branch with `leaveShut`,
// whichever of the two contains the other.
DoorAhead FindShutDoor(Vec3 corner, const SceneObject* leaveShut) {
    const Vec3 way = Flat(corner - Feet());
    const auto hit =
        Use<Physics>().Raycast(Feet() + kUp, Direction(way),
                               std::min(length(way) + kCloseToCorner, kDoorReach), CurrentBody().Obstacles());
    Door* door = hit ? hit->collider->Object().GetInParents<Door>() : nullptr;
    if (!door || door->DoorIsOpen() || door->IsLocked()) return {};
    if (leaveShut && (door->Object().IsWithin(*leaveShut) || leaveShut->IsWithin(door->Object()))) return {};
    return {door, hit->collider->WorldBounds().Center()};
}

void Open(Player& player, const DoorAhead& ahead) {
    // Frames run below and the door may go with its scene, so it is held by a Ref and tested
    // before each use.
    const Ref<Door> door = ahead.door;
    LookAtPoint(player, ahead.point);
    player.Wait(kPromptSeconds);
    HoldActionKey(player, 0);
    // A door that has not opened within a second is no failure here; the caller's next round finds
    // it again and counts as a setback.
    if (player.WaitUntil([&] { return door && door->DoorIsOpen(); }, 1)) player.Wait(door->OpenTime());
}

}  // namespace

void Travel(Player& player, Vec3 goal, float near, const std::function<bool()>& arrived,
            const SceneObject* leaveShut) {
    if (!TryTravel(player, goal, near, arrived, leaveShut)) FailAsStuck(goal);
}

bool TryTravel(Player& player, Vec3 goal, float near, const std::function<bool()>& arrived,
               const SceneObject* leaveShut) {
    float shortest = std::numeric_limits<float>::max();
    for (int setbacks = 0; setbacks < kMostSetbacks; ++setbacks) {
        const std::vector<Vec3> corners = CornersTo(goal);
        if (LengthOf(corners) < shortest - 1) {
            shortest = LengthOf(corners);
            setbacks = 0;
        }
        for (size_t i = 1; i < corners.size(); ++i) {
            const Vec3 corner = corners[i];
            // What is left of `near` once the way beyond this corner is taken off. With `near` 2
            // and 1.5 m still to go after the corner, 0.5 m is spare, so the walk may end here,
            // 0.5 m short of the corner. At the final corner it equals `near`.
            const float spare = near - LengthOf(std::span(corners).subspan(i));
            const bool isLast = spare > kAtCorner || i + 1 == corners.size();
            DoorAhead ahead;
            // Runs during the walk and leaves the door it finds in `ahead`, which is how the code
            // after the walk learns why it stopped.
            const auto interrupted = [&] {
                return (arrived && arrived()) || (ahead = FindShutDoor(corner, leaveShut)).door;
            };
            const bool walked =
                TryWalkTo(player, corner, {isLast ? spare : kAtCorner, kStallSeconds, isLast, interrupted});
            // The way is planned anew after a door, since opening it takes time and its leaf may
            // now stand in the way.
            if (ahead.door) {
                Open(player, ahead);
                break;
            }
            if ((arrived && arrived()) || (walked && isLast)) return true;
            // A corner merely passed on the way may be missed by up to half a metre, but the last
            // one may not.
            if (walked || (!isLast && length(Flat(corner - Feet())) < kCloseToCorner)) continue;
            StepRound(player, corner);
            // A new way from here might lead straight back into what the ways know nothing of.
            TryWalkTo(player, corner, {isLast ? spare : kAtCorner, kStallSeconds, isLast, interrupted});
            break;
        }
    }
    return false;
}

std::optional<Vec3> PlaceToUse(const SceneObject& object, Vec3 point) {
    constexpr float kReach = 2.2f;
    // The offset from feet to eye, used to tell from a place on the floor what the eye would see
    // there.
    const Vec3 toEye = CurrentBody().Eye() - Feet();
    const std::vector<Bounds> lockedDoors = LockedDoors();
    const auto isInView = [&](Vec3 eye) {
        const auto hit = Use<Physics>().Raycast(eye, Direction(point - eye), distance(eye, point),
                                                {.except = &CurrentBody().Object()});
        // The ray may hit nothing or a part of the object itself; the body is excepted, as it
        // would block its own view.
        return distance(eye, point) <= kReach && (!hit || hit->collider->Object().IsWithin(object));
    };
    // Distances in order of preference: the first with any fitting place decides, and only within
    // it does the shortest way win.
    for (const float away : {1.2f, 0.7f, 1.7f}) {
        std::optional<Vec3> best;
        float shortest = std::numeric_limits<float>::max();
        for (int i = 0; i < kHeadings; ++i) {
            // The place asked for lies half an eye height below the point: with the eye 1.6 m
            // above the feet, 0.8 m below it.
            const NavigationPath way = WayTo(point + Heading(i) * away - toEye / 2.0f, lockedDoors);
            // The view is judged from where the way really ends, which may differ from the place
            // asked for. An incomplete way would end somewhere short of it.
            if (way.status != PathStatus::Complete || !isInView(way.corners.back() + toEye)) continue;
            if (LengthOf(way.corners) < shortest)
                std::tie(best, shortest) = std::pair(way.corners.back(), LengthOf(way.corners));
        }
        if (best) return best;
    }
    return std::nullopt;
}

}  // namespace hm::autoplay
