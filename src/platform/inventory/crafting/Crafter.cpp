/*
 * Guards a `CraftingProcessor` with a list of known recipes and announces each success on the
 * inventory's object.
 */
#include "platform/inventory/crafting/Crafter.h"

#include <algorithm>

#include "platform/content/Variant.h"
#include "platform/inventory/Inventory.h"
#include "platform/scene/Type.h"

namespace hm {

HM_COMPONENT(Crafter);

void Crafter::Describe(Type<Crafter>& type) {
    type.Field("recipes", &Crafter::recipes)
        .Field("processor", &Crafter::processor)
        .Operation("Learn", &Crafter::Learn);
}

void Crafter::Learn(const Recipe* recipe) {
    if (recipe && std::ranges::count(recipes, recipe) == 0) recipes.push_back(recipe);
}

bool Crafter::Craft(const Recipe& recipe, Inventory& inventory, int quantity) {
    // Recipes are compared by address, so a copy of a known recipe counts as unknown.
    if (std::ranges::count(recipes, &recipe) == 0) return false;
    const CraftingResult result = processor->Craft(recipe, inventory, quantity);
    // An empty output is the processor's only sign of failure, so the event is raised only after
    // the inventory has changed.
    if (result.output.empty()) return false;
    inventory.Object().Bus(kInventoryOnCraft).Raise(recipe, result);
    return true;
}

}  // namespace hm
