#pragma once

#include "platform/geometry/Scenery.h"
#include "platform/math/Bounds.h"
#include "platform/physics/PhysicsBackend.h"
#include "platform/scene/Component.h"

namespace hm {

class RigidBody;
struct TriangleList;

/// Contacts are raised on a collider's object and on that of its `RigidBody`, with the other collider. They
/// arise only where at least one of the two has a `RigidBody` on or above it, and a collision of two solid
/// colliders only if both have one or one of them falls freely. Each enter is followed by one exit, also when
/// a collider is disabled or destroyed, but not when the whole scene ends.
inline constexpr BusEvent<Collider&> kOnTriggerEnter{"OnTriggerEnter"};
/// In every physics step after the one of the enter.
inline constexpr BusEvent<Collider&> kOnTriggerStay{"OnTriggerStay"};
inline constexpr BusEvent<Collider&> kOnTriggerExit{"OnTriggerExit"};
inline constexpr BusEvent<Collider&> kOnCollisionEnter{"OnCollisionEnter"};

/// A shape that stops things and casts or, as a trigger, only notices them. It follows its object's pose.
class Collider : public Component, public Scenery {
public:
    static void Describe(Type<Collider>& type);

    bool IsTrigger() const { return trigger; }
    /// The nearest enabled body on or above the object; null for scenery and while the collider is not live.
    RigidBody* Body() const;
    /// Also of a collider that is not live.
    Bounds WorldBounds() const;
    /// Appends the surface in world space. A round shape gives an eight-sided prism around it.
    void AppendTriangles(TriangleList& triangles) const;
    /// The frame in which it last moved; 0 if it stands where it was enabled.
    std::int64_t LastMoved() const { return lastMoved; }

    /// The two pass through each other and raise no contacts until either is disabled.
    void Ignore(Collider& other);
    bool Ignores(const Collider& other) const;

    void OnEnable() override;
    void OnMoved() override;
    void OnDisable() override;

protected:
    virtual CollisionShape ShapeAt(Vec3 scale) const = 0;
    /// How the shape is turned within the object.
    virtual Quat ShapeRotation() const { return kNoRotation; }
    /// Call after changing what `ShapeAt` depends on.
    void Reshape();

    Vec3 center{0};

private:
    friend class Physics;
    friend class RigidBody;

    Pose WorldPose() const;

    bool trigger = false;
    PhysicsBackend::Placement* placement = nullptr;
    int filedLayer = -1;      ///< The layer under which the physics lists it while it is placed,
    std::size_t filedAt = 0;  ///< and its place in that list.
    Vec3 placedScale{0};
    RigidBody* body = nullptr;
    std::int64_t lastMoved = 0;
    bool placementIsStale = false;
    bool contactsAreStale = false;
    std::vector<Ref<Collider>> ignored;
};

}  // namespace hm
