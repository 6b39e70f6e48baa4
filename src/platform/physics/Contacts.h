#pragma once

#include <span>
#include <unordered_map>
#include <utility>
#include <vector>

#include "platform/physics/PhysicsBackend.h"

namespace hm {

/// Remembers which colliders touch, and raises the events when that changes. Finding a contact, and the
/// contacts of a collider, costs the same however many other contacts there are, so that a crowd of things
/// lying together costs in proportion to how they touch.
class Contacts {
public:
    /// Replaces what `collider` touches.
    void Update(Collider& collider, std::span<const Touch> touches);
    /// Raises the enters, stays and exits of one physics step.
    void Raise();
    /// Ends the contacts of a collider that is leaving, at once.
    void Remove(const Collider& collider, bool raiseExits);

private:
    /// One side of a contact. The sides are kept apart because a listener may end a contact before the other
    /// side has heard of it.
    struct Side {
        Collider* self;
        Collider* other;
        bool touching = true;
        bool entered = false;
    };

    struct PairHash {
        std::size_t operator()(const std::pair<const Collider*, const Collider*>& pair) const {
            const std::hash<const void*> hash;
            return hash(pair.first) * 31 ^ hash(pair.second);
        }
    };

    void Join(Collider& self, Collider& other);
    void End(std::size_t index, bool raiseExit);
    void Index(std::size_t index);
    /// After ended sides are swept out, their places have moved.
    void Reindex();

    std::vector<Side> sides;  ///< An ended one has no `self` until the next step sweeps it out.
    /// Where each live side is.
    std::unordered_map<std::pair<const Collider*, const Collider*>, std::size_t, PairHash> bySides;
    /// The sides in which a collider takes part, either way round; ended ones among them until the sweep.
    std::unordered_map<const Collider*, std::vector<std::size_t>> byCollider;
};

}  // namespace hm
