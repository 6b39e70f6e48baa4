/*
 * Passes the main collection of the object's inventory to a character through its
 * `InventoryBridge`, then plays the sound, fires `onTaken` and takes the object out of the world.
 * `GiveTo` repeats the check of `CanBeTakenBy`, so it may be called directly, also as an operation
 * from data.
 */
#include "platform/inventory/ItemPickup.h"

#include <algorithm>

#include "platform/audio/Audio.h"
#include "platform/inventory/hand/InventoryBridge.h"
#include "platform/scene/Pool.h"
#include "platform/scene/Type.h"

namespace hm {

HM_COMPONENT(ItemPickup);

void ItemPickup::Describe(Type<ItemPickup>& type) {
    type.Field("equip", &ItemPickup::equip)
        .Field("sound", &ItemPickup::sound)
        .Field("onTaken", &ItemPickup::onTaken)
        .Operation("GiveTo", &ItemPickup::GiveTo);
}

bool ItemPickup::CanBeTakenBy(const SceneObject& character) const {
    Inventory* contents = Object().Get<Inventory>();
    const Inventory* receiver = character.Get<Inventory>();
    if (!IsLive() || !contents || !receiver || !character.Get<InventoryBridge>()) return false;
    // It is all or nothing: a single refused item leaves the whole pickup lying. An empty
    // collection passes.
    return std::ranges::all_of(contents->MainCollection().Items(),
                               [receiver](const ItemAmount& each) { return receiver->Accepts(each.item); });
}

void ItemPickup::GiveTo(SceneObject& character) {
    if (!CanBeTakenBy(character)) return;
    Inventory& contents = *Object().Get<Inventory>();
    const std::span<const ItemAmount> lying = contents.MainCollection().Items();
    // Walks a copy, because the span would dangle if a listener changed the collection during the
    // loop.
    for (const auto& [item, amount] : std::vector(lying.begin(), lying.end())) {
        character.Get<InventoryBridge>()->PickUp(item, amount, equip);
    }
    Use<Audio>().PlayAt(sound, Object().Position());
    onTaken.Fire();
    if (Pool::Made(Object())) {
        Pool::Return(Object());
    } else {
        Object().SetActive(false);
    }
    // Whoever brings the object back expects it as its data describes it.
    contents.Refill();
}

}  // namespace hm
