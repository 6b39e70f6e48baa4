/*
 * Keeps one selection across several grids and shows it in the details view, with buttons for the
 * actions that the selected stack allows. Slot clicks, grid changes and ShowInventory all lead to
 * Select, which rebuilds `selected`, `offered` and the buttons together. A button knows only its
 * index, so `offered` must match what the buttons show when Invoke reads it.
 */
#include "platform/inventory/screens/ItemsPage.h"

#include "platform/inventory/hand/InventoryBridge.h"
#include "platform/inventory/screens/ItemGrid.h"
#include "platform/inventory/screens/views/ItemView.h"
#include "platform/scene/Type.h"
#include "platform/widgets/Button.h"
#include "platform/widgets/Text.h"

namespace hm {

HM_COMPONENT(ItemsPage);

void ItemsPage::Describe(Type<ItemsPage>& type) {
    type.Field("grids", &ItemsPage::grids)
        .Field("details", &ItemsPage::details)
        .Field("actionButtons", &ItemsPage::actionButtons)
        .Field("screen", &ItemsPage::screen);
}

void ItemsPage::OnRead(Reader& reader, const Node& node) {
    InventoryPanel::OnRead(reader, node);
    if (!details || !screen) reader.Error(node, "needs its details and its screen");
}

void ItemsPage::Initialize(DisplayPanel& display, bool force) {
    if (initialized) return;
    InventoryPanel::Initialize(display, force);
    for (ItemGrid* grid : grids) {
        grid->onSlotClicked.Subscribe(*this, [this](const SlotClick& click) { Select(click.stack.item); });
        grid->onChanged.Subscribe(*this, [this] { Select(selected); });
    }
    for (size_t i = 0; i < actionButtons.size(); ++i) {
        actionButtons[i]->AddClickListener(*this, [this, i] { Invoke(i); });
    }
}

void ItemsPage::ShowInventory(Inventory& client) {
    for (ItemGrid* grid : grids) grid->Bind(client);
    const auto* bridge = client.Object().Get<InventoryBridge>();
    Select(bridge ? bridge->ChosenItem() : nullptr);
}

void ItemsPage::Select(const ItemDefinition* item) {
    if (!inventory) return;
    ItemStack stack;
    for (ItemGrid* grid : grids) {
        // The last grid to return a stack wins. When none does, the stack stays empty, and with it
        // the details and the buttons.
        if (const ItemStack found = grid->Select(item)) stack = found;
    }
    selected = stack.item;
    details->Show(stack);

    offered = stack ? stack.item->Actions() : std::vector<ItemAction*>();
    std::erase_if(offered,
                  [&](const ItemAction* each) { return !each->CanInvoke(stack, &inventory->Object()); });
    // With two actions and three buttons the third is hidden; actions beyond the last button are
    // not shown.
    for (size_t i = 0; i < actionButtons.size(); ++i) {
        SceneObject& button = actionButtons[i]->Object();
        button.SetActive(i < offered.size());
        Text* label = button.GetInChildren<Text>();
        if (label && i < offered.size()) label->SetTerm(std::string(offered[i]->Name()));
    }
}

void ItemsPage::Invoke(size_t index) {
    if (!inventory || index >= offered.size()) return;
    ItemAction& action = *offered[index];
    // Copied, because the action may change a grid, whose event runs Select and so replaces the
    // stack in the details. `action` refers to the action itself, not to its entry in `offered`,
    // which Select rebuilds.
    const ItemStack stack = details->Stack();
    action.Invoke(stack, &inventory->Object());
    Select(selected);
    if (action.ClosesScreen()) screen->Close();
}

}  // namespace hm
