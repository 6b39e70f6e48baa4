#pragma once

#include <string_view>

#include "platform/inventory/items/ItemStack.h"

namespace hm {

class SceneObject;

/// Something that the inventory screen offers to do with an item. Items and categories list theirs under
/// `actions`; a subclass registers with `HM_VARIANT(ItemAction, Class)`.
class ItemAction {
public:
    virtual ~ItemAction() = default;

    /// The term on the action's button.
    virtual std::string_view Name() const = 0;
    /// `user` is the body that carries the item, or null.
    virtual bool CanInvoke(const ItemStack& /*stack*/, SceneObject* /*user*/) const { return true; }
    virtual void Invoke(const ItemStack& stack, SceneObject* user) = 0;
    /// Whether the screen closes afterwards, to show what the action did in the world.
    virtual bool ClosesScreen() const { return false; }
};

}  // namespace hm
