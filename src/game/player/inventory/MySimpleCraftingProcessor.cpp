/*
 * Hands out the products of a recipe, sending equippable ones to the equipment collection and the
 * others to the inventory, and returns the list of products.
 */
#include "game/core/GlobalCache.h"
#include "platform/content/Variant.h"
#include "platform/inventory/crafting/CraftingProcessor.h"
#include "platform/inventory/hand/InventoryBridge.h"

namespace hm {
namespace {

/// Puts crafted equippable items straight into the equipment.
class MySimpleCraftingProcessor final : public CraftingProcessor {
    // Amounts scale with the quantity: an output of 2 crafted 3 times adds 6 and is listed as 6.
    std::vector<ItemAmount> CreateCraftingOutput(const Recipe& recipe, Inventory& inventory,
                                                 int quantity) override {
        const GlobalCache* cache = GlobalCache::Instance();
        std::vector<ItemAmount> output;
        for (const auto& [item, amount] : recipe.output) {
            output.push_back({item, amount * quantity});
            // Without a cache there is no category to test, so each product goes to the inventory.
            if (cache && item->IsIn(cache->EquippableCategory())) {
                inventory.CollectionOrMain(InventoryBridge::kEquipmentName).Add(item, amount * quantity);
            } else {
                inventory.Add(item, amount * quantity);
            }
        }
        return output;
    }
};

}  // namespace

HM_VARIANT(CraftingProcessor, MySimpleCraftingProcessor);

}  // namespace hm
