/*
 * Spreads the contents of one inventory over its collections, which keep the stacks and do the
 * adding and taking. Changes that span collections, such as `Remove`, `Refill` and `Restore`, use
 * the silent `Put`, `Take` and `Clear` and then announce a single update. There is always at least
 * one collection, because `MainCollection` returns the first without a check. Saved contents refer
 * to collections by position and to items by id.
 */
#include "platform/inventory/Inventory.h"

#include <algorithm>

#include "platform/scene/Type.h"
#include "platform/scene/World.h"
#include "platform/store/Storable.h"

namespace hm {
namespace {

struct SavedStack {
    std::uint32_t id = 0;
    int amount = 0;

    static void StoredFields(auto& self, auto&& field) {
        field("id", self.id);
        field("amount", self.amount);
    }
};

using SavedCollections = std::vector<std::vector<SavedStack>>;

}  // namespace

HM_COMPONENT(Inventory);

Inventory::Inventory() {
    collections.emplace_back(*this, "Main");
}

void Inventory::Describe(Type<Inventory>& type) {
    type.Field("id", &Inventory::id)
        .Field("collections", &Inventory::collectionNames)
        .Field("items", &Inventory::startItems)
        .Field("accepts", &Inventory::accepted);
}

void Inventory::OnRead(Reader&, const Node&) {
    // Names from the data replace the "Main" collection of the constructor; without names that one
    // stays, so the list is never left empty. Stacks point at their collection, so rebuilding the
    // list makes earlier pointers invalid.
    if (!collectionNames.empty()) collections.clear();
    for (const std::string& name : collectionNames) collections.emplace_back(*this, name);
    PutStartItems();
}

Inventory* Inventory::OfPlayer() {
    for (const SceneObject* body : FindAllWithTag("Player")) {
        Inventory* inventory = body->Get<Inventory>();
        if (inventory && inventory->id == kPlayerId) return inventory;
    }
    return nullptr;
}

bool Inventory::Accepts(const ItemDefinition* item) const {
    const auto holdsItem = [item](const ItemCategory* category) { return item->IsIn(category); };
    // The null test must come first, because the lambda dereferences `item`. One matching category
    // is enough.
    return item && (accepted.empty() || std::ranges::any_of(accepted, holdsItem));
}

ItemCollection* Inventory::Collection(std::string_view name) {
    const auto found = std::ranges::find(collections, name, &ItemCollection::Name);
    return found == collections.end() ? nullptr : &*found;
}

ItemCollection& Inventory::CollectionOrMain(std::string_view name) {
    ItemCollection* named = Collection(name);
    return named ? *named : MainCollection();
}

int Inventory::Amount(const ItemDefinition* item) const {
    int total = 0;
    for (const ItemCollection& collection : collections) total += collection.Amount(item);
    return total;
}

ItemStack Inventory::Find(const ItemDefinition* item) {
    for (ItemCollection& collection : collections) {
        if (const int amount = collection.Amount(item); amount > 0) return {item, amount, &collection};
    }
    return {};
}

std::vector<ItemStack> Inventory::Stacks() {
    std::vector<ItemStack> stacks;
    for (ItemCollection& collection : collections) {
        for (const auto& [item, amount] : collection.Items()) stacks.push_back({item, amount, &collection});
    }
    return stacks;
}

ItemStack Inventory::Add(const ItemDefinition* item, int amount) {
    const ItemStack present = Find(item);
    // `Find` yields the first collection that holds the item, so an item already carried in a side
    // collection grows there and starts no second stack in the main one.
    return (present ? *present.collection : MainCollection()).Add(item, amount);
}

int Inventory::Remove(const ItemDefinition* item, int amount) {
    int removed = 0;
    // Each collection is asked only for what is still lacking. With stacks of 3 and 4 and an
    // amount of 5, the first gives 3 and the second 2; after that the request is 0, which `Take`
    // ignores.
    for (ItemCollection& collection : collections) removed += collection.Take(item, amount - removed);
    if (removed > 0) AnnounceUpdate();
    return removed;
}

void Inventory::Refill() {
    PutStartItems();
    AnnounceUpdate();
}

StoredValue Inventory::Record() const {
    SavedCollections saved;
    for (const ItemCollection& collection : collections) {
        auto& stacks = saved.emplace_back();
        // Amounts are stored without names, so the order of the collections in the data must stay
        // the same for old records to fit.
        for (const auto& [item, amount] : collection.Items()) stacks.push_back({item->Id(), amount});
    }
    return ToStored(saved);
}

void Inventory::Restore(const StoredValue& record) {
    SavedCollections saved;
    FromStored(record, saved);
    Object().Bus(kInventoryMonitorListen).Raise(false);
    // Clears every collection, including those for which the record has no entry.
    for (ItemCollection& collection : collections) collection.Clear(ItemCollection::Tell::Nobody);
    for (size_t index = 0; index < saved.size(); ++index) {
        if (index >= collections.size()) {
            log::Warning("Item Collection from save data is missing in the scene.");
            continue;
        }
        for (const SavedStack& stack : saved[index]) {
            const ItemDefinition* item = ItemDefinition::FromId(stack.id);
            if (!item) {
                log::Warning("Saved Item ID {} could not be retrieved from the Inventory System Manager.",
                             stack.id);
            }
            // `Put` ignores a null item, so an unknown id adds nothing. It does not ask `Accepts`
            // either: saved items come back even if the inventory would refuse them now.
            collections[index].Put(item, stack.amount);
        }
    }
    AnnounceUpdate();
    Object().Bus(kInventoryMonitorListen).Raise(true);
}

void Inventory::PutStartItems() {
    for (ItemCollection& collection : collections) collection.Clear(ItemCollection::Tell::Nobody);
    // Entries for the same item merge into one stack: 2 and 3 give 5. All start items go to the
    // main collection, whatever other collections there are.
    for (const auto& [item, amount] : startItems) MainCollection().Put(item, amount);
}

void Inventory::AnnounceUpdate() {
    Object().Bus(kInventoryOnUpdate).Raise();
}

}  // namespace hm
