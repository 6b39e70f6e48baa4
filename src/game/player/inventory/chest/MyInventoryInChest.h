#pragma once

#include "platform/inventory/Chest.h"
#include "platform/inventory/screens/InventoryPanel.h"
#include "platform/inventory/screens/ItemGrid.h"

namespace hm {

class QuantityPicker;

/// The player's items beside an open chest, from where they are sent into it.
class MyInventoryInChest final : public InventoryPanel {
public:
    static void Describe(Type<MyInventoryInChest>& type);
    void OnRead(Reader& reader, const Node& node);

    ItemGrid& InventoryGrid() const { return *m_InventoryGrid; }
    /// `chest` must be a component.
    void SetChest(Chest& chest);

    void Initialize(DisplayPanel& display, bool force) override;

private:
    void ShowInventory(Inventory& client) override { m_InventoryGrid->Bind(client); }
    void ItemClicked(const SlotClick& click);
    Routine WaitForQuantityDecision(const ItemDefinition* item);

    Ref<ItemGrid> m_InventoryGrid;
    Ref<QuantityPicker> m_QuantityPickerPanel;
    Ref<Chest> m_Chest;
};

}  // namespace hm
