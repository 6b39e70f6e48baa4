/*
 * Passes a stack or a selection state on to the modules, which are gathered and initialized on
 * first use.
 */
#include "platform/inventory/screens/views/ItemView.h"

#include "platform/scene/Type.h"

namespace hm {

HM_COMPONENT(ItemView);

void ItemView::Show(const ItemStack& shown) {
    stack = shown;
    for (ItemViewModule* module : Modules()) {
        if (stack) {
            module->SetValue(stack);
        } else {
            module->Clear();
        }
    }
}

void ItemView::Select(bool selected) {
    for (ItemViewModule* module : Modules()) module->Select(selected);
}

const std::vector<ItemViewModule*>& ItemView::Modules() {
    // An empty list counts as not yet gathered. Once some are found, modules added later are not
    // picked up.
    if (modules.empty()) {
        modules = Object().GetAllInChildren<ItemViewModule>();
        for (ItemViewModule* module : modules) module->Initialize(*this);
    }
    return modules;
}

}  // namespace hm
