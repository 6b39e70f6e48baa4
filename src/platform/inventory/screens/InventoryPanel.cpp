/*
 * Shows the bound inventory each time the panel is enabled, and nothing before one is bound.
 */
#include "platform/inventory/screens/InventoryPanel.h"

namespace hm {

void InventoryPanel::OnRead(Reader& reader, const Node& node) {
    if (!Object().Get<DisplayPanel>()) reader.Error(node, "needs a DisplayPanel on its object");
}

void InventoryPanel::OnEnable() {
    if (inventory) ShowInventory(*inventory);
}

}  // namespace hm
