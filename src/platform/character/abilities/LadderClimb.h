#pragma once

#include "platform/character/abilities/DetectObjectAbility.h"

namespace hm {

class AudioClip;

/// Stands at the foot of a ladder whose z axis points at the wall, above the collider by which it is seen.
class Ladder final : public Component {
public:
    static void Describe(Type<Ladder>& type);

    /// Where the feet are, `travel` metres along the way up the rungs and then in over the top.
    Vec3 PointAt(float travel) const;
    float Height() const { return height; }
    float Length() const;

private:
    float height = 3;  ///< Up to the floor that it leads to.
};

/// Takes hold of a ladder. Walking forwards climbs, or descends while the player looks down; the character
/// lets go at either end.
class LadderClimb final : public DetectObjectAbility {
public:
    LadderClimb() : DetectObjectAbility("LadderClimb", "Action", Control::Press) {}
    static void Describe(Type<LadderClimb>& type);

    bool CarriesBody() const override { return true; }
    bool ShouldBlockAbilityStart(const Ability&) const override { return true; }
    bool ShouldStopActiveAbility(const Ability&) const override { return true; }

private:
    bool ValidateObject(SceneObject& object, const CastHit* hit) override;
    void AbilityStarted() override;
    void Update() override;

    float speed = 1.8f;  ///< Metres a second.
    const AudioClip* rungSound = nullptr;

    Ref<Ladder> ladder;
    float travel = 0;
    bool boarding = false;  ///< Still on the way to the rungs.
};

}  // namespace hm
