#pragma once

#include "platform/character/abilities/Ability.h"

namespace hm {

/// Turns the character to face a target, and ends when it does.
class RotateTowardsAbility final : public Ability {
public:
    static void Describe(Type<RotateTowardsAbility>& type);

    void SetTarget(SceneObject* newTarget) { target = newTarget; }
    bool CanStartAbility() override { return target != nullptr; }

private:
    void Update() override;

    Ref<SceneObject> target;
    float speed = 360;  ///< Degrees a second.
};

}  // namespace hm
