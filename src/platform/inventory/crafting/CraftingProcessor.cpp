/*
 * Checks first and changes afterwards: `Craft` compares the quantity with `CraftableQuantity`,
 * removes the ingredients and leaves the output to a method that subclasses can replace.
 */
#include "platform/inventory/crafting/CraftingProcessor.h"

#include <algorithm>
#include <limits>

#include "platform/inventory/Inventory.h"

namespace hm {

int CraftingProcessor::CraftableQuantity(const Recipe& recipe, const Inventory& inventory) {
    const auto isAccepted = [&](const ItemAmount& each) { return inventory.Accepts(each.item); };
    // Without ingredients the loop below would leave the quantity at the largest int.
    if (recipe.ingredients.empty() || !std::ranges::all_of(recipe.output, isAccepted)) return 0;
    int quantity = std::numeric_limits<int>::max();
    for (const auto& [item, amount] : recipe.ingredients) {
        // The scarcest ingredient decides: with 7 held of 2 needed and 8 held of 3 needed, 3 and 2
        // give 2. An amount below 1 counts as 1, which avoids dividing by zero.
        quantity = std::min(quantity, inventory.Amount(item) / std::max(amount, 1));
    }
    return quantity;
}

CraftingResult CraftingProcessor::Craft(const Recipe& recipe, Inventory& inventory, int quantity) {
    if (quantity < 1 || quantity > CraftableQuantity(recipe, inventory)) return {};
    for (const auto& [item, amount] : recipe.ingredients) inventory.Remove(item, amount * quantity);
    return {CreateCraftingOutput(recipe, inventory, quantity)};
}

std::vector<ItemAmount> CraftingProcessor::CreateCraftingOutput(const Recipe& recipe, Inventory& inventory,
                                                                int quantity) {
    std::vector<ItemAmount> output;
    for (const auto& [item, amount] : recipe.output) {
        output.push_back({item, amount * quantity});
        inventory.Add(item, amount * quantity);
    }
    return output;
}

}  // namespace hm
