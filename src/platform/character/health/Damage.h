#pragma once

#include "platform/math/Math.h"

namespace hm {

class Collider;
class Health;
class SceneObject;

struct DamageData {
    float amount = 0;
    Vec3 position{0};
    Vec3 force{0};                      ///< The push, in newton seconds.
    SceneObject* attacker = nullptr;    ///< Who dealt it.
    SceneObject* originator = nullptr;  ///< What dealt it: the weapon's object or the explosion.
};

/// Stands between a weapon and its target. Data chooses a subclass by name (`HM_VARIANT`) for a field of the
/// type `std::unique_ptr<DamageProcessor>`.
class DamageProcessor {
public:
    virtual ~DamageProcessor() = default;
    virtual void Process(Health& target, DamageData damage) const = 0;
};

/// Pushes the collider's body and hurts the `Health` on or above it. Returns that health, or null.
Health* DealDamage(Collider& collider, const DamageData& damage, const DamageProcessor* processor = nullptr);

}  // namespace hm
