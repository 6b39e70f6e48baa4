/*
 * Adds and removes items through the player's inventory bridge after a delay. Both operations hand
 * a closure to one shared method, which holds the save button, waits, applies the change and
 * releases the button.
 */
#include "game/player/inventory/InventoryHelper.h"

#include "game/Save/SaveManager.h"
#include "platform/core/Scheduler.h"
#include "platform/inventory/hand/InventoryBridge.h"
#include "platform/scene/Type.h"
#include "platform/scene/World.h"

namespace hm {

HM_COMPONENT(InventoryHelper);

void InventoryHelper::Describe(Type<InventoryHelper>& type) {
    type.Field("inventoryBridge", &InventoryHelper::inventoryBridge);
}

InventoryHelper* InventoryHelper::Instance() {
    return Single<InventoryHelper>();
}

void InventoryHelper::Add(const ItemDefinition* item, int count, float delay) {
    ChangeAfter(delay, [item, count](InventoryBridge& bridge) { bridge.PickUp(item, count); });
}

void InventoryHelper::Remove(const ItemDefinition* item, int /*slotID*/, int count, float delay) {
    ChangeAfter(delay, [item, count](InventoryBridge& bridge) { bridge.Inventory().Remove(item, count); });
}

void InventoryHelper::OnCreate() {
    // A bridge given in the scene's data wins over the one found beside the player's inventory.
    if (inventoryBridge) return;
    if (const Inventory* inventory = Inventory::OfPlayer())
        inventoryBridge = inventory->Object().Get<InventoryBridge>();
}

void InventoryHelper::ChangeAfter(float delay, std::function<void(InventoryBridge&)> change) {
    // Leaves before the button is held, since no delayed step would follow to release it.
    if (!inventoryBridge) return;
    SaveManager::SetStateSaveButton(false);
    Delay(*this, delay, [this, change = std::move(change)] {
        // The bridge can be gone after the delay; the button is released even then.
        if (inventoryBridge) change(*inventoryBridge);
        SaveManager::SetStateSaveButton(true);
    });
}

}  // namespace hm
