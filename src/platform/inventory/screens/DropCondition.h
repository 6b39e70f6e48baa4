#pragma once

#include "platform/inventory/items/ItemStack.h"

namespace hm {

/// A stack that is being dragged, and the collection that it is about to be let go on.
struct ItemDrag {
    ItemStack source;
    ItemCollection& target;
};

/// A rule about what may be dropped on a grid. A subclass registers with `HM_VARIANT(DropCondition, Class)`.
class DropCondition {
public:
    virtual ~DropCondition() = default;

    virtual bool CanDrop(const ItemDrag& drag) const = 0;
};

}  // namespace hm
