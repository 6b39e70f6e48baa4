/*
 * Moves an upright capsule through obstacles in short strides, each a `Walk` or a `Fall`. Both try
 * the wanted place, push it out of overlaps, look for footing below and then accept or refuse the
 * result; whatever was corrected is taken out of the velocity. The `overlaps` list is shared:
 * every `FindOverlaps` rewrites it, so a touch from it must not be kept across a call.
 */
#include "platform/character/locomotion/CharacterMotor.h"

#include <algorithm>

#include "platform/physics/Collider.h"

namespace hm {
namespace {

/// These three are shares of the radius. No push may carry the capsule's axis across a surface.
constexpr float kLongestStride = 1.0f / 3;
constexpr float kLongestPush = 0.5f;
constexpr float kProbeRadius = 0.5f;

constexpr int kPushes = 8;
constexpr float kNoOverlap = 0.0005f;
constexpr float kSlightOverlap = 0.005f;
/// A normal with less than this in the ground plane cannot be escaped sideways.
constexpr float kLeastSideways = 0.15f;
/// A falling body that gets less than this share of the way is held by something.
constexpr float kWedgedShare = 0.1f;

}  // namespace

void CharacterMotor::Advance(float seconds) {
    // A body that already starts in an overlap may still move as long as it gets no deeper. If
    // 0.02 is left here, a stride that ends at 0.015 is allowed.
    allowedOverlap = std::max(PushOut(feet, grounded), kSlightOverlap);
    // With a radius of 0.3 a stride is at most about 0.1, so 0.45 to go makes 1 + 4 = 5 strides.
    // Each looks at `grounded` afresh, so a landing midway turns the rest into walking.
    const int strides = 1 + static_cast<int>(length(velocity) * seconds / (radius * kLongestStride));
    for (int i = 0; i < strides; ++i) {
        grounded ? Walk(seconds / static_cast<float>(strides)) : Fall(seconds / static_cast<float>(strides));
    }
}

void CharacterMotor::Release() {
    velocity = Vec3(0);
    grounded = wedged = false;
}

// Counts only touches above the middle of the body, as the floor and low things do not hinder
// standing up, and only obstacles whose `LastMoved` is 0.
bool CharacterMotor::Fits(float tallness) {
    FindOverlaps(feet, tallness);
    return std::ranges::none_of(overlaps, [&](const Touch& touch) {
        return touch.depth > kSlightOverlap && touch.point.y > feet.y + tallness / 2 &&
               touch.collider->LastMoved() == 0;
    });
}

void CharacterMotor::Walk(float seconds) {
    velocity.y = 0;
    const Vec3 wanted = feet + velocity * seconds;
    Vec3 next = wanted;
    float overlap = PushOut(next, true);
    auto footing = FindFooting(next, stepHeight);
    const auto uphillTooSteep = [&] {
        return footing && !Walkable(footing->normal) && footing->level > next.y;
    };
    // One retreat downhill is tried; if the slope found then is still too steep and above the
    // feet, the stride is refused.
    if (uphillTooSteep()) {
        BackOff(next, *footing);
        footing = FindFooting(next, stepHeight);
    }
    const bool standing = footing && Walkable(footing->normal);
    if (standing) next.y = footing->level;
    if (next != wanted) overlap = PushOut(next, true);

    const bool blocked = overlap > allowedOverlap || uphillTooSteep();
    if (!blocked) {
        feet = next;
        grounded = standing;
    }
    // A refused stride leaves the feet in place, so the correction is the whole stride and the
    // speed drops to zero.
    Deflect(Flat(feet - wanted));
}

void CharacterMotor::Fall(float seconds) {
    const Vec3 wanted = feet + velocity * seconds;
    Vec3 next = wanted;
    float overlap = PushOut(next, false);
    bool landed = false;
    if (const auto footing = FindFooting(next, kSlightOverlap)) {
        if (Walkable(footing->normal)) {
            // A rising body is lifted over the edge but does not land, or a jump would end on the
            // first step it brushes.
            landed = velocity.y <= 0;
            next.y = landed ? footing->level : std::max(next.y, footing->level);
        } else if (footing->level > next.y) {
            BackOff(next, *footing);
        }
        overlap = PushOut(next, landed);
    }
    if (overlap > allowedOverlap && !landed) next = feet;

    // Must be worked out before `feet` changes. A fall that wanted 0.1 and got less than 0.01
    // counts as wedged.
    wedged = !landed && velocity.y < 0 && feet.y - next.y < kWedgedShare * (feet.y - wanted.y);
    grounded = landed;
    feet = next;
    const float rise = velocity.y;
    Deflect(landed ? Flat(next - wanted) : next - wanted);
    // Glancing off an edge or a slope must not throw the body upwards.
    velocity.y = landed ? 0 : std::min(velocity.y, std::max(rise, 0.0f));
}

std::optional<CharacterMotor::Footing> CharacterMotor::FindFooting(Vec3 at, float below) const {
    Physics& physics = Use<Physics>();
    const float top = stepHeight + radius;
    const float probe = radius * kProbeRadius;
    // Both casts start above the highest step, so that a step in front is found from its top.
    const Vec3 origin = at + kUp * top;
    const auto ray = physics.Raycast(origin, -kUp, top + below, obstacles);
    const auto ball = physics.SphereCast(origin, probe, -kUp, top + below - probe, obstacles);

    // The ray is exact; the ball bridges cracks and rounds the edges of steps.
    if (ball && Walkable(ball->normal) && ball->point.y <= at.y + stepHeight) {
        const float level = origin.y - ball->distance - probe;
        // On a slope the ball rests higher than the ray's hit. For a probe of 0.15 and a
        // `normal.y` of 0.8 that is 0.15 * 0.25 = 0.0375, plus the tolerance. A larger gap means
        // that the ray went into a crack or past an edge, and the ball's level is used.
        const float slopeClearance = probe * (1 / ball->normal.y - 1) + kSlightOverlap;
        const bool rayAgrees = ray && Walkable(ray->normal) && level - ray->point.y <= slopeClearance;
        if (!rayAgrees) return Footing{level, ball->normal};
    }
    if (!ray) return {};
    return Footing{ray->point.y, ray->normal};
}

bool CharacterMotor::Walkable(Vec3 normal) const {
    return normal.y >= std::cos(radians(slopeLimit));
}

// Moves just far enough downhill for the slope to pass below the feet. With 0.3 too high and a
// normal of 0.8 sideways and 0.6 up, that is 0.3 * 0.6 / 0.8 = 0.225. The normal must not point
// straight up.
void CharacterMotor::BackOff(Vec3& at, const Footing& slope) {
    const Vec3 downhill = Flat(slope.normal);
    at += Direction(downhill) * ((slope.level - at.y) * slope.normal.y / length(downhill) + kNoOverlap);
}

// Returns the depth of the worst overlap left, or 0 if the place is free. Something that has moved
// gets half as many pushes before this gives up.
float CharacterMotor::PushOut(Vec3& at, bool sideways) {
    for (int push = 0;; ++push) {
        FindOverlaps(at, height);
        if (overlaps.empty()) return 0;
        // What has stood still longest has the last word, so a door never pushes the body into a wall.
        const Touch& first = *std::ranges::min_element(overlaps, {}, [](const Touch& touch) {
            return std::pair(touch.collider->LastMoved(), -touch.depth);
        });
        const bool moves = first.collider->LastMoved() > 0;
        const Vec3 way = sideways ? Flat(first.normal) : first.normal;
        const float share = length(way);
        if (push >= (moves ? kPushes / 2 : kPushes) || share < kLeastSideways) {
            return std::ranges::max(overlaps, {}, &Touch::depth).depth;
        }
        // A sideways push has to be longer to clear the same depth: 0.03 at a share of 0.6 takes
        // 0.05.
        at += way / share * std::min(first.depth / share, radius * kLongestPush);
    }
}

void CharacterMotor::FindOverlaps(Vec3 at, float tallness) {
    // The capsule starts at step height, so steps are no walls. For a tallness of 1.8 and a step
    // of 0.35 it reaches from 0.35 to 1.8, but it is never shorter than a ball.
    const float halfSpan = std::max((tallness - stepHeight) / 2, radius);
    const CollisionShape capsule{
        .kind = CollisionShape::Kind::Capsule, .radius = radius, .halfLength = halfSpan - radius};
    Use<Physics>().Overlap(capsule, {at + kUp * (stepHeight + halfSpan)}, obstacles, overlaps);
    std::erase_if(overlaps, [](const Touch& touch) { return touch.depth <= kNoOverlap; });
}

void CharacterMotor::Deflect(Vec3 correction) {
    const Vec3 normal = Direction(correction);
    // Removes only the part that runs against the correction, so the body slides along a wall and
    // is never slowed when already moving away.
    velocity -= normal * std::min(dot(velocity, normal), 0.0f);
}

}  // namespace hm
