#pragma once

#include <memory>
#include <optional>
#include <span>
#include <vector>

#include "platform/math/Bounds.h"

namespace hm {

template <class T>
class Fields;
struct TriangleList;

/// The body that the walkable surface is made for. Lengths are metres.
struct WalkerShape {
    static void Describe(Fields<WalkerShape>& fields);

    float radius = 0.3f;
    float height = 1.8f;
    float step = 0.35f;
    float slope = 45;    ///< The steepest ground, in degrees.
    float cell = 0.15f;  ///< The grain of the surface; a doorway needs twice the radius and two cells more.
};

enum class PathStatus { Complete, Partial, Invalid };

struct NavigationPath {
    PathStatus status = PathStatus::Invalid;
    std::vector<Vec3> corners;  ///< From the start to the goal or, if partial, to the nearest it gets.
};

/// A baked walkable surface and the walkers on it, who keep out of one another's way.
class NavigationMap {
public:
    using Walker = int;

    struct WalkerState {
        Vec3 position;
        Vec3 velocity;
        /// To the end of its way, once that is in a straight line; 0 without a way; else none.
        std::optional<float> remaining;
    };

    virtual ~NavigationMap() = default;

    /// The way keeps out of the doorways in which the boxes of `shut` stand.
    virtual NavigationPath FindPath(Vec3 from, Vec3 to, std::span<const Bounds> shut) const = 0;

    /// None when there is no room for more, or no surface near `position`.
    virtual std::optional<Walker> AddWalker(Vec3 position, float radius) = 0;
    virtual void RemoveWalker(Walker walker) = 0;
    /// Without a goal, the walker stops.
    virtual void SetGoal(Walker walker, std::optional<Vec3> goal) = 0;
    virtual void SetPace(Walker walker, float speed, float acceleration) = 0;
    virtual WalkerState StateOf(Walker walker) const = 0;
    virtual void Advance(float seconds) = 0;
};

class NavigationBackend {
public:
    virtual ~NavigationBackend() = default;

    /// Null when nothing can be walked on. Ways lead through the boxes of `doors`, but not to save a few
    /// steps.
    virtual std::unique_ptr<NavigationMap> Bake(const TriangleList& world, std::span<const Bounds> doors,
                                                const Bounds& within, const WalkerShape& shape) const = 0;
};

}  // namespace hm
