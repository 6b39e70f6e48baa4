#pragma once

#include "platform/character/abilities/DetectObjectAbility.h"

namespace hm {

/// Takes the `ItemPickup` that the character looks at. One that is also an `Interactable` is left to that.
class PickupAbility final : public DetectObjectAbility {
public:
    PickupAbility();

    bool CanStartAbility() override;

private:
    bool ValidateObject(SceneObject& object, const CastHit* hit) override;
    void AbilityStarted() override;

    Ref<SceneObject> offered;
};

}  // namespace hm
