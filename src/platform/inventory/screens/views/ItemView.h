#pragma once

#include "platform/inventory/items/ItemStack.h"
#include "platform/scene/Component.h"

namespace hm {

class ItemView;

/// Shows one aspect of the stack that the `ItemView` on or above its object is given.
class ItemViewModule : public Component {
public:
    /// Once, before it is first asked to show anything.
    virtual void Initialize(ItemView&) {}
    virtual void SetValue(const ItemStack&) {}
    virtual void Clear() {}
    virtual void Select(bool /*selected*/) {}
};

/// Shows a stack through the modules on and below its object. It works while that is inactive, too.
class ItemView final : public Component {
public:
    const ItemStack& Stack() const { return stack; }
    /// An empty stack clears the view.
    void Show(const ItemStack& shown);
    void Select(bool selected);

private:
    const std::vector<ItemViewModule*>& Modules();

    ItemStack stack;
    std::vector<ItemViewModule*> modules;
};

}  // namespace hm
