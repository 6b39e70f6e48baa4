/*
 * Binds a grid to the chest's inventory and turns a tap on a stack into a question to the quantity
 * picker, whose answer a subclass's routine awaits. The chest must be set before the panel opens,
 * because the grid is bound to it at that moment. When the panel closes, the picker is cancelled
 * and the chest is closed and forgotten.
 */
#include "platform/inventory/screens/ChestMenu.h"

#include "platform/inventory/screens/QuantityPicker.h"
#include "platform/localisation/Localisation.h"
#include "platform/scene/Type.h"

namespace hm {

void ChestMenu::Describe(Type<ChestMenu>& type) {
    type.Field("m_AddToItemCollectionName", &ChestMenu::m_AddToItemCollectionName)
        .Field("m_QuantityPickerPanel", &ChestMenu::m_QuantityPickerPanel)
        .Field("m_InventoryGrid", &ChestMenu::m_InventoryGrid)
        .Operation("TakeAllItems", &ChestMenu::TakeAllItems);
}

void ChestMenu::OnRead(Reader& reader, const Node& node) {
    InventoryPanel::OnRead(reader, node);
    if (!m_QuantityPickerPanel || !m_InventoryGrid) reader.Error(node, "needs its picker and its grid");
}

void ChestMenu::SetChest(Chest& shown) {
    // The cast throws `std::bad_cast` when `shown` is no component.
    chest = Ref<Chest>(&shown, dynamic_cast<Component&>(shown));
}

void ChestMenu::Initialize(DisplayPanel& display, bool force) {
    if (initialized) return;
    InventoryPanel::Initialize(display, force);
    m_InventoryGrid->onSlotClicked.Subscribe(*this, [this](const SlotClick& click) { ItemClicked(click); });
    display.closed.Subscribe(*this, [this] { CloseChest(); });
}

void ChestMenu::ItemClicked(const SlotClick& click) {
    // A tap on an empty cell withdraws the question that may still be open.
    if (!click.stack) return m_QuantityPickerPanel->Cancel();
    m_QuantityPickerPanel->Open(click.stack, Localisation::Translate("Take"));
    Start(WaitForQuantityDecision(click.stack.item));
}

ItemCollection* ChestMenu::ChestContents() const {
    return chest && chest->Inventory() ? &chest->Inventory()->MainCollection() : nullptr;
}

void ChestMenu::ShowInventory(Inventory&) {
    if (const ItemCollection* contents = ChestContents()) m_InventoryGrid->Bind(contents->Owner());
}

void ChestMenu::CloseChest() {
    m_QuantityPickerPanel->Cancel();
    // The reference is cleared before `Close`, so a call that comes back here meanwhile finds no
    // chest to close.
    if (Chest* open = std::exchange(chest, nullptr)) open->Close();
}

}  // namespace hm
