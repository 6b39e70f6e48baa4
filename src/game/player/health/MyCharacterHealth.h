#pragma once

#include "platform/character/health/Health.h"

namespace hm {

/// The player's health: healing never spills over into the shield, which only armour fills.
class MyCharacterHealth final : public Health {
public:
    static void Describe(Type<MyCharacterHealth>& type);

    bool Heal(float amount) override;
    void HealShield(float amount);

private:
    /// For a figure that floats up: what a healing had to spare, or the whole amount of armour.
    SceneEventOf<float> healPopup;
};

}  // namespace hm
