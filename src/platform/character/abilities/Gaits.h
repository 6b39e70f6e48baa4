#pragma once

#include "platform/character/abilities/Ability.h"

namespace hm {

/// Makes the body lower and slower. It cannot end under a low ceiling.
class Crouch final : public Ability {
public:
    Crouch() : Ability("Crouch", "Crouch", Control::Toggle) {}
    static void Describe(Type<Crouch>& type);

    float SpeedShare() const override { return speed; }
    bool CanStopAbility() override;
    void OnEnable() override { justPlaced = true; }

private:
    void AbilityStarted() override;
    void AbilityStopped(bool forced) override;
    void Update() override;

    /// Shares of the standing figures.
    float height = 0.6f;
    float speed = 0.5f;
    bool justPlaced = false;
};

/// Makes the body faster for as long as it keeps moving and does not crouch.
class Sprint final : public Ability {
public:
    Sprint() : Ability("Sprint", "Sprint", Control::While) {}
    static void Describe(Type<Sprint>& type);

    float SpeedShare() const override { return speed; }
    bool CanStartAbility() override;

private:
    void Update() override;

    float speed = 1.6f;  ///< A multiple of the walking speed.
};

}  // namespace hm
