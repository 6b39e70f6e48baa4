#pragma once

#include "platform/character/locomotion/PlayerInput.h"
#include "platform/physics/Collider.h"

namespace hm {

/// Whether the collider is part of one of the player's bodies.
inline bool IsPlayerCollider(const Collider& collider) {
    return collider.Object().GetInParents<PlayerInput>() != nullptr;
}

}  // namespace hm
