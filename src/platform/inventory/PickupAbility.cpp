#include "platform/inventory/PickupAbility.h"

#include <algorithm>

#include "platform/character/interaction/Interactable.h"
#include "platform/inventory/Inventory.h"
#include "platform/inventory/ItemPickup.h"
#include "platform/scene/Type.h"

namespace hm {

HM_COMPONENT(PickupAbility);

PickupAbility::PickupAbility() : DetectObjectAbility("Pickup", "Action", Control::Press) {}

namespace {

/// Whether two pickups hand over the same items, so that a prompt for one reads as well for the other.
bool HoldAlike(SceneObject& one, SceneObject& other) {
    auto* a = one.Get<Inventory>();
    auto* b = other.Get<Inventory>();
    return a && b && std::ranges::equal(a->MainCollection().Items(), b->MainCollection().Items());
}

}  // namespace

bool PickupAbility::CanStartAbility() {
    DetectObjectAbility::CanStartAbility();
    // Going straight from one pickup to the next is a change too: the prompt must name the new one. Twins,
    // such as two puddles spilt on one spot that the swaying view finds by turns, need no new prompt, and a
    // press on either takes what it showed.
    SceneObject* before = std::exchange(offered, DetectedObject());
    return offered && (!before || before == offered || HoldAlike(*before, *offered));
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
