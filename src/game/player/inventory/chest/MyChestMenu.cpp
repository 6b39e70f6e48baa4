/*
 * Moves items out of the chest, either all of them or a number that the player picks. Both ways
 * end in one method, which chooses the receiving collection.
 */
#include "game/player/inventory/chest/MyChestMenu.h"

#include "platform/inventory/hand/InventoryBridge.h"
#include "platform/inventory/screens/QuantityPicker.h"
#include "platform/scene/Type.h"

namespace hm {

HM_COMPONENT(MyChestMenu);

void MyChestMenu::TakeAllItems() {
    if (const ItemCollection* contents = ChestContents()) {
        // A copy, because giving items away can change the collection while the loop walks it.
        const std::vector all(contents->Items().begin(), contents->Items().end());
        for (const ItemAmount& each : all) Take(each);
    }
    Panel().Close();
}

Routine MyChestMenu::WaitForQuantityDecision(const ItemDefinition* item) {
    int answer = 0;
    co_await m_QuantityPickerPanel->WaitForAnswer(answer);
    Take({item, answer});
}

void MyChestMenu::Take(const ItemAmount& taken) const {
    // Tested at this late point because the inventory or the chest can be gone once the player has
    // answered.
    if (!inventory || !ChestContents()) return;
    const auto* inventoryBridge = inventory->Object().Get<InventoryBridge>();
    ItemCollection& receiver = inventoryBridge && inventoryBridge->IsEquippable(taken.item)
                                   ? inventoryBridge->Equipment()
                                   : inventory->CollectionOrMain(m_AddToItemCollectionName);
    ChestContents()->Give(taken.item, taken.amount, receiver);
}

}  // namespace hm
