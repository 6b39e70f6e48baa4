#pragma once

#include "platform/inventory/screens/InventoryPanel.h"

namespace hm {

class Button;
class Crafter;
class ItemGrid;
class ItemView;

/// The recipes of the `Crafter` beside the inventory, and for the selected one what it makes and takes.
class CraftingPage final : public InventoryPanel {
public:
    static void Describe(Type<CraftingPage>& type);
    void OnRead(Reader& reader, const Node& node);

    void Initialize(DisplayPanel& display, bool force) override;

private:
    void ShowInventory(Inventory& client) override;
    void Select(size_t index);
    void Craft();

    Ref<ItemGrid> recipeGrid;
    Ref<ItemView> details;
    Ref<ItemGrid> ingredientGrid;
    Ref<Button> craftButton;
    const AudioClip* craftSound = nullptr;

    Ref<Crafter> crafter;
    size_t selected = 0;
};

}  // namespace hm
