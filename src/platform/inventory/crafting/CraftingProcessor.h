#pragma once

#include "platform/inventory/crafting/Recipe.h"

namespace hm {

class Inventory;

struct CraftingResult {
    /// Empty when nothing was crafted. The first is the main item.
    std::vector<ItemAmount> output;
};

/// Turns ingredients into a recipe's output. A subclass registers with `HM_VARIANT(CraftingProcessor,
/// Class)`.
class CraftingProcessor {
public:
    virtual ~CraftingProcessor() = default;

    /// How many times over the inventory holds the ingredients.
    static int CraftableQuantity(const Recipe& recipe, const Inventory& inventory);
    /// Changes nothing unless the ingredients are there and the inventory accepts the output.
    CraftingResult Craft(const Recipe& recipe, Inventory& inventory, int quantity);

protected:
    /// Adds the output to the inventory and returns it.
    virtual std::vector<ItemAmount> CreateCraftingOutput(const Recipe& recipe, Inventory& inventory,
                                                         int quantity);
};

}  // namespace hm
