#pragma once

#include <optional>
#include <vector>

#include "platform/physics/Physics.h"

namespace hm {

/// Carries a body through the colliders: along walls, over steps and up slopes.
///
/// The body is a capsule that floats a step's height above the feet, so that thresholds and seams in the
/// floor cannot catch it; a probe beneath it finds the ground. It moves in strides shorter than its radius
/// and is pushed out of whatever it then overlaps, so nothing is thin or fast enough to pass through.
class CharacterMotor {
public:
    float radius = 0.3f;
    float height = 1.8f;
    float stepHeight = 0.35f;
    float slopeLimit = 48;  ///< Steeper ground is a wall from below and a slide from above.
    PhysicsQuery obstacles;

    Vec3 feet{0};
    Vec3 velocity{0};  ///< What runs into an obstacle is taken off it.

    void Advance(float seconds);
    /// Comes to rest and forgets the ground, for when something else has moved the body.
    void Release();
    /// Whether the scenery overhead lets the body be that tall here.
    bool Fits(float tallness);

    bool Grounded() const { return grounded; }
    /// On the ground, or held up in a gap.
    bool Supported() const { return grounded || wedged; }

private:
    struct Footing {
        float level;
        Vec3 normal;
    };

    void Walk(float seconds);
    void Fall(float seconds);
    std::optional<Footing> FindFooting(Vec3 at, float below) const;
    bool Walkable(Vec3 normal) const;
    /// Moves `at` sideways to where a steep slope is level with it.
    static void BackOff(Vec3& at, const Footing& slope);
    /// Returns the depth of the overlap that is left.
    float PushOut(Vec3& at, bool sideways);
    void FindOverlaps(Vec3 at, float tallness);
    void Deflect(Vec3 correction);

    bool grounded = false;
    bool wedged = false;
    /// A stride may not end deeper in something than this: about nothing, unless a door is squeezing the
    /// body.
    float allowedOverlap = 0;
    std::vector<Touch> overlaps;
};

}  // namespace hm
