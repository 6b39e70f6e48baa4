#pragma once

#include "platform/scene/Component.h"

namespace hm {

class CharacterLocomotion;

/// Marks a body as the player's, and drives its locomotion and abilities from the game's buttons and axes.
class PlayerInput final : public Component {
public:
    void SetLookSensitivityMultiplier(float value) { lookSensitivity = value; }

    void OnCreate() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    void Drive();

    float lookSensitivity = 3;
    Ref<CharacterLocomotion> locomotion;
    /// The press that closes a panel and gives the controls back must not also act in the world.
    bool wasInControl = false;
};

}  // namespace hm
