#pragma once

#include <optional>
#include <vector>

#include "platform/physics/CollisionShape.h"

namespace hm {

class Collider;

/// Where a ray or a cast sphere first touched a collider.
struct CastHit {
    Collider* collider = nullptr;
    Vec3 point{0};
    Vec3 normal{0};
    float distance = 0;  ///< Travelled by the ray or by the sphere's centre.
};

/// One place where a shape touches a collider. A mesh gives one for each triangle touched.
struct Touch {
    Collider* collider = nullptr;
    Vec3 point{0};    ///< On the collider.
    Vec3 normal{0};   ///< Out of the collider.
    float depth = 0;  ///< Negative for a gap.
};

/// A borrowed `bool(const Collider&)`, which unlike `std::function` never allocates.
class ColliderTest {
public:
    template <class Test>
    ColliderTest(const Test& test)
        : context(&test), call([](const void* self, const Collider& collider) -> bool {
              return (*static_cast<const Test*>(self))(collider);
          }) {}

    bool operator()(const Collider& collider) const { return call(context, collider); }

private:
    const void* context;
    bool (*call)(const void*, const Collider&);
};

/// The collision and dynamics library under `Physics`. It knows shapes and poses, and nothing of scenes.
class PhysicsBackend {
public:
    /// A shape at a pose. Queries find it; unless it is part of a body, bodies meet it as an obstacle.
    struct Placement {};
    /// Placements that fall and tumble as one.
    struct Body {};

    struct Motion {
        Pose pose;
        Vec3 velocity{0};
        Vec3 spin{0};  ///< Radians a second about the world's axes.
    };
    struct BodySettings {
        float mass = 1;
        Vec3 gravity{0};
        float drag = 0;
        float spinDrag = 0;
        bool upright = false;
    };
    /// Whether two colliders stop each other.
    using BlockRule = bool (*)(const Collider&, const Collider&);

    virtual ~PhysicsBackend() = default;

    virtual void SetBlockRule(BlockRule rule) = 0;

    virtual Placement* Add(Collider& collider, const CollisionShape& shape, const Pose& pose) = 0;
    virtual void Move(Placement& placement, const Pose& pose) = 0;
    /// A body must be removed before any of its parts.
    virtual void Remove(Placement& placement) = 0;

    /// The parts keep the places that they now have relative to `motion.pose`. A mesh tumbles as its hull.
    virtual Body* AddBody(std::span<Placement* const> parts, const BodySettings& settings,
                          const Motion& motion) = 0;
    virtual void RemoveBody(Body& body) = 0;
    virtual Motion MotionOf(const Body& body) const = 0;
    virtual void SetMotion(Body& body, const Motion& motion) = 0;
    virtual bool IsAwake(const Body& body) const = 0;
    virtual void Step(float seconds) = 0;

    /// Casts a sphere, or a ray for a radius of 0, along a unit vector. What it starts inside is not hit.
    virtual std::optional<CastHit> Cast(Vec3 origin, float radius, Vec3 direction, float reach,
                                        ColliderTest accepts) const = 0;
    /// False only where `Cast` with the same arguments cannot hit this placement, however it is accepted.
    virtual bool MayCast(const Placement& placement, Vec3 origin, float radius, Vec3 direction,
                         float reach) const = 0;
    /// Appends what lies within `margin` of a box or capsule.
    virtual void FindTouches(const CollisionShape& shape, const Pose& pose, float margin,
                             ColliderTest accepts, std::vector<Touch>& touches) const = 0;
    /// The same for a placement of any shape, but two meshes touch only if this one has tumbled.
    virtual void FindTouches(const Placement& placement, float margin, ColliderTest accepts,
                             std::vector<Touch>& touches) const = 0;
};

}  // namespace hm
