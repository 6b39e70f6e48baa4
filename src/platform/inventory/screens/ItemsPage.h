#pragma once

#include "platform/inventory/screens/InventoryPanel.h"

namespace hm {

class Button;
class ItemGrid;
class ItemView;

/// What the player carries: grids, and beside them the selected item with a button for each of its actions.
class ItemsPage final : public InventoryPanel {
public:
    static void Describe(Type<ItemsPage>& type);
    void OnRead(Reader& reader, const Node& node);

    void Initialize(DisplayPanel& display, bool force) override;

private:
    void ShowInventory(Inventory& client) override;
    void Select(const ItemDefinition* item);
    void Invoke(size_t index);

    std::vector<Ref<ItemGrid>> grids;
    Ref<ItemView> details;
    std::vector<Ref<Button>> actionButtons;  ///< Each with a `Text` on or below it.
    Ref<DisplayPanel> screen;                ///< What an action may close.

    const ItemDefinition* selected = nullptr;
    std::vector<ItemAction*> offered;
};

}  // namespace hm
