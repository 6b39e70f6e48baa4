/*
 * Places pooled copies at the origin and triggers those with an `Explosion`; a failed take is
 * skipped, and other objects are simply left standing there.
 */
#include "game/world/bombs/Explosions.h"

#include "platform/character/health/Explosion.h"
#include "platform/scene/Pool.h"

namespace hm {

void SpawnExplosions(const std::vector<Template>& sources, SceneObject& origin) {
    constexpr float kRise = 0.1f;
    for (const Template& source : sources) {
        const SceneObject* made = Pool::Take(source, origin.Position() + kUp * kRise, kNoRotation);
        if (auto* explosion = made ? made->Get<Explosion>() : nullptr) explosion->Explode(&origin);
    }
}

}  // namespace hm
