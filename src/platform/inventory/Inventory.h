#pragma once

#include "platform/inventory/InventoryEvents.h"
#include "platform/inventory/ItemCollection.h"
#include "platform/inventory/items/ItemDefinition.h"
#include "platform/scene/Component.h"

namespace hm {

class StoredValue;

/// The items of a body, a chest or a pickup, in one or more named collections. It is usable as soon as its
/// object exists, active or not. Its events are in InventoryEvents.h.
class Inventory final : public Component {
public:
    /// The identifier of the human body's inventory.
    static constexpr int kPlayerId = 1;

    Inventory();
    static void Describe(Type<Inventory>& type);
    void OnRead(Reader& reader, const Node& node);

    /// That of the first active object tagged "Player" whose inventory has `kPlayerId`; or null.
    static Inventory* OfPlayer();

    int Id() const { return id; }
    bool Accepts(const ItemDefinition* item) const;

    ItemCollection& MainCollection() { return collections.front(); }
    /// Null when there is none of that name.
    ItemCollection* Collection(std::string_view name);
    ItemCollection& CollectionOrMain(std::string_view name);

    /// Over all collections.
    int Amount(const ItemDefinition* item) const;
    bool Has(const ItemDefinition* item, int amount = 1) const { return Amount(item) >= amount; }
    /// The first stack of `item`; empty when there is none.
    ItemStack Find(const ItemDefinition* item);
    /// Every stack, collection by collection.
    std::vector<ItemStack> Stacks();

    /// Adds to the item's stack wherever that lies, else to the main collection. Returns what was added.
    ItemStack Add(const ItemDefinition* item, int amount = 1);
    /// Removes from the collections in their order, and returns how many there were to remove.
    int Remove(const ItemDefinition* item, int amount = 1);
    /// Goes back to the contents that the data gave it.
    void Refill();

    /// For each collection, the id and amount of each stack.
    StoredValue Record() const;
    /// Replaces the contents by a record's; a value that is no record leaves the inventory empty. An unknown
    /// item or collection is logged and left out.
    void Restore(const StoredValue& record);

private:
    friend class ItemCollection;

    void PutStartItems();
    void AnnounceUpdate();

    int id = 0;
    std::vector<std::string> collectionNames;  ///< The first is the main one.
    std::vector<ItemAmount> startItems;
    std::vector<const ItemCategory*> accepted;  ///< Empty: everything.
    std::vector<ItemCollection> collections;
};

}  // namespace hm
