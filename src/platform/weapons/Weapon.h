#pragma once

#include "platform/character/health/Damage.h"
#include "platform/physics/PhysicsBackend.h"
#include "platform/weapons/UsableItem.h"

namespace hm {

class SurfaceImpact;

/// A usable item that hurts what it hits.
class Weapon : public UsableItem {
public:
    static void Describe(Type<Weapon>& type);

protected:
    /// The first thing on a line from the user's eye, the user aside.
    std::optional<CastHit> Trace(Vec3 direction, float reach) const;
    /// Shows the impact, then pushes and hurts what was hit.
    void Strike(const CastHit& hit, Vec3 direction);

private:
    float damage = 10;  ///< Of one bullet, pellet or blow.
    float force = 2;    ///< In newton seconds.
    std::unique_ptr<DamageProcessor> damageProcessor;
    const SurfaceImpact* impact = nullptr;
};

}  // namespace hm
