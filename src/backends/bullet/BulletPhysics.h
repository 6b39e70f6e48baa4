/*
 * Hands the caller an owned `PhysicsBackend`, hiding Bullet's types behind that interface.
 */
#pragma once

#include <memory>

#include "platform/physics/PhysicsBackend.h"

namespace hm {

std::unique_ptr<PhysicsBackend> MakeBulletPhysics();

}  // namespace hm
