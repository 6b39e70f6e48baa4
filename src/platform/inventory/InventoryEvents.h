#pragma once

#include "platform/inventory/items/ItemStack.h"
#include "platform/scene/BusEvent.h"

/// The events of an object that carries an `Inventory`.
namespace hm {

/// After any change of the contents; once for a whole move between collections or a whole restoring.
inline constexpr BusEvent<> kInventoryOnUpdate{"Inventory_OnUpdate"};
/// Items came in from outside: those that were added, and the stack that they are now part of.
inline constexpr BusEvent<const ItemStack&, const ItemStack&> kInventoryOnAdd{
    "Inventory_OnAdd_ItemInfo_ItemStack"};
/// False before saved contents are put back and true afterwards: what is added in between is no news.
inline constexpr BusEvent<bool> kInventoryMonitorListen{"InventoryGameObject_InventoryMonitorListen_Bool"};

}  // namespace hm
