#pragma once

#include <array>

#include "platform/core/Engine.h"
#include "platform/physics/Collider.h"
#include "platform/physics/Contacts.h"

namespace hm {

/// Which colliders a cast or an overlap test sees.
struct PhysicsQuery {
    /// Unset, it means every layer that the layer rules do not hide.
    std::optional<LayerMask> layers;
    /// Triggers are seen only on these layers.
    LayerMask triggers;
    /// Nothing on or below this object is seen.
    const SceneObject* except = nullptr;
    /// Only what this collider would meet is seen.
    const Collider* as = nullptr;
};

/// The engine's service for casts, overlaps, contacts and falling bodies; it needs a `PhysicsBackend`.
/// Queries see every collider where its object is now, also between physics steps and while time is held.
class Physics {
public:
    static constexpr Vec3 kGravity{0, -9.81f, 0};
    /// A reach that stands for no limit.
    static constexpr float kFar = 10'000;

    Physics();

    /// Neither cast hits a collider that it starts inside.
    std::optional<CastHit> Raycast(Vec3 origin, Vec3 direction, float reach, const PhysicsQuery& query = {});
    std::optional<CastHit> SphereCast(Vec3 origin, float radius, Vec3 direction, float reach,
                                      const PhysicsQuery& query = {});
    /// Fills `touches` with what overlaps a box or capsule.
    void Overlap(const CollisionShape& shape, const Pose& pose, const PhysicsQuery& query,
                 std::vector<Touch>& touches);
    /// The same for the shape of a live collider.
    void Overlap(const Collider& collider, const PhysicsQuery& query, std::vector<Touch>& touches);

private:
    friend class Collider;
    friend class RigidBody;

    static bool Meet(const Collider& a, const Collider& b);
    static bool Block(const Collider& a, const Collider& b);
    static bool RaiseContacts(const Collider& a, const Collider& b);
    static bool Sees(const PhysicsQuery& query, const Collider& collider);

    bool HitsNoneOfFew(Vec3 origin, float radius, Vec3 direction, float reach, const PhysicsQuery& query);
    void File(Collider& collider);
    void Unfile(Collider& collider);
    void SortByLayer();
    void MarkStale(Collider& collider);
    void Remove(Collider& collider);
    void PlaceColliders();
    void Place(Collider& collider);
    void Unplace(Collider& collider);
    void JoinBody(Collider& collider, RigidBody* body);
    void Step();
    void FindContacts();

    PhysicsBackend& backend;
    std::vector<RigidBody*> bodies;
    /// Only what has moved is looked at again, so a town that stands still costs nothing.
    std::vector<Ref<Collider>> stalePlacements;
    std::vector<Ref<Collider>> staleContacts;
    Contacts contacts;
    std::vector<Touch> found;
    /// The placed colliders by their objects' layers, as they were at the count of layer changes below.
    std::array<std::vector<Collider*>, kLayerCount> placedOnLayer;
    std::uint64_t sortedAtLayerChanges = 0;
};

}  // namespace hm
