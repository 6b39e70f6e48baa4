#pragma once

#include <span>
#include <string>
#include <vector>

#include "platform/inventory/items/ItemStack.h"

namespace hm {

class Inventory;

/// A named part of an inventory: an ordered list with one stack for each item.
class ItemCollection {
public:
    ItemCollection(Inventory& ownedBy, std::string collectionName);

    const std::string& Name() const { return name; }
    Inventory& Owner() const { return *owner; }
    std::span<const ItemAmount> Items() const { return items; }
    int Amount(const ItemDefinition* item) const;

    /// Returns what was added: nothing for a null item, an amount below 1 or an item that the inventory does
    /// not accept.
    ItemStack Add(const ItemDefinition* item, int amount = 1);
    /// Returns how many there were to remove.
    int Remove(const ItemDefinition* item, int amount = 1);
    /// Moves up to `amount` and returns what arrived. What the receiver does not accept stays here.
    ItemStack Give(const ItemDefinition* item, int amount, ItemCollection& receiver);
    /// Puts the stack of `item` at that position of the list, or at its end.
    void MoveTo(const ItemDefinition* item, size_t position);

    enum class Tell { Listeners, Nobody };
    void Clear(Tell tell = Tell::Listeners);

private:
    friend class Inventory;

    /// These two raise no events, and return the amount that they handled.
    int Put(const ItemDefinition* item, int amount);
    int Take(const ItemDefinition* item, int amount);
    void AnnounceArrival(const ItemStack& added);

    Inventory* owner;
    std::string name;
    std::vector<ItemAmount> items;
};

}  // namespace hm
