/*
 * Keeps an ordered list of stacks and tells the owning inventory's object about changes. `Put` and
 * `Take` do the arithmetic silently; the public methods check acceptance where items arrive, and
 * announce once the lists are final. An item has at most one stack, whose amount lies between 1
 * and `kLargestStack`.
 */
#include "platform/inventory/ItemCollection.h"

#include <algorithm>

#include "platform/inventory/Inventory.h"

namespace hm {
namespace {

/// Far above any amount that play reaches, and low enough that sums of stacks stay within an int.
constexpr int kLargestStack = 1'000'000;

}  // namespace

ItemCollection::ItemCollection(Inventory& ownedBy, std::string collectionName)
    : owner(&ownedBy), name(std::move(collectionName)) {}

int ItemCollection::Amount(const ItemDefinition* item) const {
    const auto stack = std::ranges::find(items, item, &ItemAmount::item);
    return stack == items.end() ? 0 : stack->amount;
}

ItemStack ItemCollection::Add(const ItemDefinition* item, int amount) {
    const ItemStack added{item, owner->Accepts(item) ? Put(item, amount) : 0, this};
    if (added.amount == 0) return {};
    AnnounceArrival(added);
    return added;
}

int ItemCollection::Remove(const ItemDefinition* item, int amount) {
    const int removed = Take(item, amount);
    if (removed > 0) owner->AnnounceUpdate();
    return removed;
}

ItemStack ItemCollection::Give(const ItemDefinition* item, int amount, ItemCollection& receiver) {
    if (&receiver == this || !receiver.owner->Accepts(item)) return {};
    // The receiver takes first, and only what it had room for leaves this collection. If 5 are
    // here, 8 are asked for and the receiver holds 999,998, then `Put` gets 5 and returns 2, so 2
    // are taken and 3 stay.
    const ItemStack given{item, Take(item, receiver.Put(item, std::min(amount, Amount(item)))), &receiver};
    if (given.amount == 0) return {};
    owner->AnnounceUpdate();
    // Within one inventory nothing came in from outside, so the update above is enough.
    if (receiver.owner != owner) receiver.AnnounceArrival(given);
    return given;
}

void ItemCollection::MoveTo(const ItemDefinition* item, size_t position) {
    // No stack exceeds `kLargestStack`, so this takes all of it.
    const ItemAmount stack{item, Take(item, kLargestStack)};
    if (stack.amount == 0) return;
    // The position counts in the list without the stack. Moving A in [A, B, C] to 5 is cut to 2
    // and gives [B, C, A].
    items.insert(items.begin() + static_cast<std::ptrdiff_t>(std::min(position, items.size())), stack);
    owner->AnnounceUpdate();
}

void ItemCollection::Clear(Tell tell) {
    if (items.empty()) return;
    items.clear();
    if (tell == Tell::Listeners) owner->AnnounceUpdate();
}

int ItemCollection::Put(const ItemDefinition* item, int amount) {
    // Cuts the amount to the room left, which is 0 for a full stack.
    amount = std::min(amount, kLargestStack - Amount(item));
    if (!item || amount < 1) return 0;
    const auto stack = std::ranges::find(items, item, &ItemAmount::item);
    if (stack == items.end()) {
        items.push_back({item, amount});
    } else {
        stack->amount += amount;
    }
    return amount;
}

int ItemCollection::Take(const ItemDefinition* item, int amount) {
    const auto stack = std::ranges::find(items, item, &ItemAmount::item);
    if (stack == items.end() || amount < 1) return 0;
    amount = std::min(amount, stack->amount);
    // Dropping an emptied stack keeps zero amounts out of `Items`. It also shifts the later
    // stacks, so spans and iterators taken earlier must not be used afterwards.
    if ((stack->amount -= amount) == 0) items.erase(stack);
    return amount;
}

void ItemCollection::AnnounceArrival(const ItemStack& added) {
    // For 3 added to a stack of 2, listeners get 3 and then 5.
    owner->Object().Bus(kInventoryOnAdd).Raise(added, {added.item, Amount(added.item), this});
    owner->AnnounceUpdate();
}

}  // namespace hm
