#pragma once

#include "platform/inventory/crafting/CraftingProcessor.h"
#include "platform/scene/Component.h"

namespace hm {

/// Raised on the inventory's object after something was crafted.
inline constexpr BusEvent<const Recipe&, const CraftingResult&> kInventoryOnCraft{
    "InventoryGameObject_OnCraft_CraftingRecipe_CraftingResult"};

/// Knows recipes and crafts them.
class Crafter final : public Component {
public:
    static void Describe(Type<Crafter>& type);

    /// In the order in which they were learnt.
    std::span<const Recipe* const> Recipes() const { return recipes; }
    /// A known recipe is not added again.
    void Learn(const Recipe* recipe);
    /// False, with nothing changed, for an unknown recipe or missing ingredients.
    bool Craft(const Recipe& recipe, Inventory& inventory, int quantity = 1);

private:
    std::vector<const Recipe*> recipes;
    std::unique_ptr<CraftingProcessor> processor = std::make_unique<CraftingProcessor>();
};

}  // namespace hm
