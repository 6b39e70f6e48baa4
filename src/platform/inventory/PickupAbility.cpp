#include "platform/inventory/PickupAbility.h"

#include "platform/character/interaction/Interactable.h"
#include "platform/inventory/ItemPickup.h"
#include "platform/scene/Type.h"

namespace hm {

HM_COMPONENT(PickupAbility);

PickupAbility::PickupAbility() : DetectObjectAbility("Pickup", "Action", Control::Press) {}

bool PickupAbility::CanStartAbility() {
    DetectObjectAbility::CanStartAbility();
    // Going straight from one pickup to the next is a change too: the prompt must name the new one.
    const SceneObject* before = std::exchange(offered, DetectedObject());
    return offered && (!before || before == offered);
}

bool PickupAbility::ValidateObject(SceneObject& object, const CastHit* hit) {
    const auto* pickup = object.Get<ItemPickup>();
    return pickup && !object.Get<Interactable>() && DetectObjectAbility::ValidateObject(object, hit) &&
           pickup->CanBeTakenBy(Object());
}

void PickupAbility::AbilityStarted() {
    if (offered) offered->Get<ItemPickup>()->GiveTo(Object());
    StopAbility();
}

}  // namespace hm
