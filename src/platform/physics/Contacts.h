#pragma once

#include <span>
#include <vector>

#include "platform/physics/PhysicsBackend.h"

namespace hm {

/// Remembers which colliders touch, and raises the events when that changes.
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

    void Join(Collider& self, Collider& other);
    void End(std::size_t index, bool raiseExit);

    std::vector<Side> sides;  ///< An ended one has no `self` until the next step sweeps it out.
};

}  // namespace hm
