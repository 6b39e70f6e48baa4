#pragma once

#include "platform/inventory/Chest.h"
#include "platform/inventory/screens/InventoryPanel.h"
#include "platform/inventory/screens/ItemGrid.h"

namespace hm {

class QuantityPicker;

/// Lists a chest's items and asks how many to take. Where they go is up to a subclass. Closing its panel
/// closes the chest.
class ChestMenu : public InventoryPanel {
public:
    static void Describe(Type<ChestMenu>& type);
    void OnRead(Reader& reader, const Node& node);

    /// `shown` must be a component.
    void SetChest(Chest& shown);
    virtual void TakeAllItems() = 0;

    void Initialize(DisplayPanel& display, bool force) override;

protected:
    virtual void ItemClicked(const SlotClick& click);
    /// Waits for the picker, which is open, and moves the items.
    virtual Routine WaitForQuantityDecision(const ItemDefinition* item) = 0;
    /// The chest's main collection; null when no chest is shown.
    ItemCollection* ChestContents() const;

    std::string m_AddToItemCollectionName;
    Ref<QuantityPicker> m_QuantityPickerPanel;
    Ref<ItemGrid> m_InventoryGrid;

private:
    void ShowInventory(Inventory& client) override;
    void CloseChest();

    Ref<Chest> chest;
};

}  // namespace hm
