/*
 * Sends the player's items into a chest. A click on the grid opens the quantity picker, a routine
 * waits for the answer, and that amount moves from the client's main collection to the chest's.
 */
#include "game/player/inventory/chest/MyInventoryInChest.h"

#include "platform/inventory/screens/QuantityPicker.h"
#include "platform/scene/Type.h"

namespace hm {

HM_COMPONENT(MyInventoryInChest);

void MyInventoryInChest::Describe(Type<MyInventoryInChest>& type) {
    type.Field("m_InventoryGrid", &MyInventoryInChest::m_InventoryGrid)
        .Field("m_QuantityPickerPanel", &MyInventoryInChest::m_QuantityPickerPanel);
}

void MyInventoryInChest::OnRead(Reader& reader, const Node& node) {
    InventoryPanel::OnRead(reader, node);
    // Both are used without a null test later on, so a missing one is reported while reading.
    if (!m_QuantityPickerPanel || !m_InventoryGrid) reader.Error(node, "needs its picker and its grid");
}

void MyInventoryInChest::SetChest(Chest& chest) {
    // The cast finds the component behind the chest interface; it throws for a chest that is not a
    // component.
    m_Chest = Ref<Chest>(&chest, dynamic_cast<Component&>(chest));
}

void MyInventoryInChest::Initialize(DisplayPanel& display, bool force) {
    if (initialized && !force) return;
    InventoryPanel::Initialize(display, force);
    // Without this, a forced second run would add another subscription, and one click would be
    // handled twice.
    m_InventoryGrid->onSlotClicked.Unsubscribe(*this);
    m_InventoryGrid->onSlotClicked.Subscribe(*this, [this](const SlotClick& click) { ItemClicked(click); });
}

void MyInventoryInChest::ItemClicked(const SlotClick& click) {
    // A click on an empty slot calls off the picker.
    if (!click.stack) return m_QuantityPickerPanel->Cancel();
    m_QuantityPickerPanel->Open(click.stack, "Send");
    Start(WaitForQuantityDecision(click.stack.item));
}

Routine MyInventoryInChest::WaitForQuantityDecision(const ItemDefinition* item) {
    int answer = 0;
    co_await m_QuantityPickerPanel->WaitForAnswer(answer);
    if (inventory && m_Chest && m_Chest->Inventory()) {
        inventory->MainCollection().Give(item, answer, m_Chest->Inventory()->MainCollection());
    }
}

}  // namespace hm
