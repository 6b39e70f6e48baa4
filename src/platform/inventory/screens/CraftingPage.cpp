/*
 * Shows the crafter's recipes as a grid of their outputs and, for the selected one, its details,
 * its ingredients and whether it can be crafted. `Select` rebuilds all of this from the crafter
 * and the inventory; it runs when the panel opens, on a tap on a recipe and after a crafting
 * attempt. The grid's stacks stand in the order of the recipes, so a clicked index is also a
 * recipe's index.
 */
#include "platform/inventory/screens/CraftingPage.h"

#include "platform/audio/Audio.h"
#include "platform/inventory/crafting/Crafter.h"
#include "platform/inventory/screens/ItemGrid.h"
#include "platform/inventory/screens/views/ItemView.h"
#include "platform/scene/Type.h"
#include "platform/widgets/Button.h"

namespace hm {

HM_COMPONENT(CraftingPage);

void CraftingPage::Describe(Type<CraftingPage>& type) {
    type.Field("recipeGrid", &CraftingPage::recipeGrid)
        .Field("details", &CraftingPage::details)
        .Field("ingredientGrid", &CraftingPage::ingredientGrid)
        .Field("craftButton", &CraftingPage::craftButton)
        .Field("craftSound", &CraftingPage::craftSound);
}

void CraftingPage::OnRead(Reader& reader, const Node& node) {
    InventoryPanel::OnRead(reader, node);
    if (!recipeGrid || !details || !ingredientGrid || !craftButton) {
        reader.Error(node, "needs both grids, its details and its button");
    }
}

void CraftingPage::Initialize(DisplayPanel& display, bool force) {
    if (initialized) return;
    InventoryPanel::Initialize(display, force);
    recipeGrid->onSlotClicked.Subscribe(*this, [this](const SlotClick& click) {
        if (click.stack) Select(click.index);
    });
    craftButton->AddClickListener(*this, [this] { Craft(); });
}

void CraftingPage::ShowInventory(Inventory& client) {
    // Null without a crafter on the object; `Select` then works with an empty list.
    crafter = client.Object().Get<Crafter>();
    Select(0);
}

void CraftingPage::Select(size_t index) {
    selected = index;
    const auto recipes = crafter ? crafter->Recipes() : std::span<const Recipe* const>();
    std::vector<ItemStack> outputs;
    for (const Recipe* each : recipes) {
        // A recipe's cell counts what the player already has of its output.
        const ItemDefinition* item = each->output.front().item;
        // An amount of 0 still fills the cell, since a stack counts as set by its item alone.
        outputs.push_back({item, inventory->Amount(item), nullptr});
    }
    // Null when nothing can be selected: with no recipes, 0 < 0 fails, both views show nothing and
    // the button is locked.
    const Recipe* recipe = selected < recipes.size() ? recipes[selected] : nullptr;
    // Has to read `outputs` before the grid takes the list over.
    details->Show(recipe ? outputs[selected] : ItemStack());
    recipeGrid->Show(std::move(outputs));
    recipeGrid->Select(selected);

    std::vector<ItemStack> ingredients;
    for (const auto& [item, amount] : recipe ? recipe->ingredients : std::vector<ItemAmount>()) {
        // Here the amount is what the recipe takes, not what the player has.
        ingredients.push_back({item, amount, &inventory->MainCollection()});
    }
    ingredientGrid->Show(std::move(ingredients));
    craftButton->SetInteractable(recipe && CraftingProcessor::CraftableQuantity(*recipe, *inventory) > 0);
}

void CraftingPage::Craft() {
    if (!crafter || selected >= crafter->Recipes().size()) return;
    if (crafter->Craft(*crafter->Recipes()[selected], *inventory)) Use<Audio>().PlayInterface(craftSound);
    // Crafting changes the amounts, so the counts and the button are worked out afresh.
    Select(selected);
}

}  // namespace hm
