/*
 * Keeps held objects in step with the equippable items of the equipment and moves one hand between
 * them. Inventory updates lead to MatchEquipment, which removes and makes held objects. Requests
 * set `wanted`, the goal, while `active` is what the hand holds now; OnFrame lowers `active` until
 * ChangeItem can replace it. Listeners run in the middle of these steps and may call back in, so
 * `active` is updated before events are raised. A restored record waits in pendingRecord until the
 * body is live.
 */
#include "platform/inventory/hand/InventoryBridge.h"

#include <algorithm>

#include "platform/core/Time.h"
#include "platform/inventory/Dropping.h"
#include "platform/scene/Type.h"
#include "platform/scene/World.h"
#include "platform/store/Storable.h"

namespace hm {
namespace {

struct SavedHeldItem {
    std::uint32_t id = 0;
    std::vector<StoredValue> states;

    static void StoredFields(auto& self, auto&& field) {
        field("id", self.id);
        field("states", self.states);
    }
};

/// An id of 0 stands for no item.
struct SavedHand {
    std::uint32_t inHand = 0;
    std::uint32_t putAway = 0;
    std::vector<SavedHeldItem> heldItems;

    static void StoredFields(auto& self, auto&& field) {
        field("inHand", self.inHand);
        field("putAway", self.putAway);
        field("heldItems", self.heldItems);
    }
};

}  // namespace

HM_COMPONENT(InventoryBridge);

void InventoryBridge::Describe(Type<InventoryBridge>& type) {
    type.Field("equippableCategory", &InventoryBridge::equippableCategory)
        .Field("itemSets", &InventoryBridge::itemSets)
        .Field("defaultItemSet", &InventoryBridge::defaultItemSet)
        .Field("hand", &InventoryBridge::hand)
        .Field("raiseSeconds", &InventoryBridge::raiseSeconds, Positive)
        .Field("dropOffset", &InventoryBridge::dropOffset)
        .Operation("Equip", &InventoryBridge::Equip)
        .Operation("PutAway", &InventoryBridge::PutAway)
        .Operation("ToggleEquip", &InventoryBridge::ToggleEquip)
        .Operation("EquipItemSet", &InventoryBridge::EquipItemSet);
}

void InventoryBridge::OnRead(Reader& reader, const Node& node) {
    if (!Object().Get<hm::Inventory>()) reader.Error(node, "needs an Inventory on its object");
}

HeldItem* InventoryBridge::FindHeldItem(const ItemDefinition* item) const {
    const auto found = std::ranges::find_if(
        heldItems, [item](const Ref<HeldItem>& held) { return held && held->Item() == item; });
    return found == heldItems.end() ? nullptr : found->Get();
}

ItemStack InventoryBridge::PickUp(const ItemDefinition* item, int amount, bool equip) {
    const ItemStack added = (IsEquippable(item) ? Equipment() : DefaultCollection()).Add(item, amount);
    if (added && equip) Equip(item);
    return added;
}

void InventoryBridge::Equip(const ItemDefinition* item) {
    if (!IsEquippable(item)) return;
    DefaultCollection().Give(item, DefaultCollection().Amount(item), Equipment());
    // An item without a held object still moves to the equipment but leaves the hand as it was.
    if (HeldItem* held = FindHeldItem(item)) Want(held);
}

void InventoryBridge::PutAway() {
    if (!wanted || !equipEnabled) return;
    putAway = wanted->Item();
    Want(nullptr);
}

void InventoryBridge::ToggleEquip() {
    if (wanted) return PutAway();
    Want(FindHeldItem(putAway));
}

void InventoryBridge::EquipNext(int step) {
    const std::span<const ItemAmount> items = Equipment().Items();
    const int count = static_cast<int>(items.size());
    if (count == 0) return;
    int index = step > 0 ? 0 : count - 1;
    if (wanted) {
        const auto current = std::ranges::find(items, wanted->Item(), &ItemAmount::item) - items.begin();
        // Adding count keeps a backward step from going negative: with 3 items, index 0 and step
        // -1 give (0 - 1 + 3) % 3 = 2, the last item.
        index = (static_cast<int>(current) + step % count + count) % count;
    }
    Equip(items[index].item);
}

void InventoryBridge::EquipItemSet(int index) {
    if (index < 0 || index >= std::ssize(itemSets)) return;
    const auto inSet = [&](const ItemAmount& each) { return each.item->IsIn(itemSets[index]); };
    const std::span<const ItemAmount> items = Equipment().Items();
    auto chosen = items.end();
    if (wanted && wanted->Item()->IsIn(itemSets[index])) {
        const auto current = std::ranges::find(items, wanted->Item(), &ItemAmount::item);
        // The search begins behind the wanted item, so repeated calls walk through the set. If
        // nothing follows, the search below starts from the front: when A and C of the items A, B,
        // C are in the set, C is followed by A.
        if (current != items.end()) chosen = std::find_if(current + 1, items.end(), inSet);
    }
    if (chosen == items.end()) chosen = std::ranges::find_if(items, inSet);
    if (chosen != items.end()) Equip(chosen->item);
}

void InventoryBridge::ToggleItemSet(int index) {
    if (index < 0 || index >= std::ssize(itemSets)) return;
    const ItemDefinition* before = ChosenItem();
    EquipItemSet(index);
    // With two items of the set in the equipment, EquipItemSet moves on to the other and nothing
    // is put away; with one it comes round to the same item, which PutAway then lowers.
    if (before && before == ChosenItem() && before->IsIn(itemSets[index])) PutAway();
}

SceneObject* InventoryBridge::Drop(const ItemDefinition* item, Force force) {
    if (!item || !Inventory().Has(item) || !item->DropPrefab()) return nullptr;
    if (force == Force::No && !item->AttributeOr(kDroppableAttribute, false)) return nullptr;
    Inventory().Remove(item);
    const Vec3 place = PointWithinReach(Object(), Object().PointToWorld(dropOffset));
    return SpawnDroppedItem({item, 1}, place, Object().Rotation());
}

StoredValue InventoryBridge::Record() const {
    // While a record still waits, the hand does not reflect it yet, so the record itself is handed
    // back and saving an inactive body does not lose it.
    if (pendingRecord != StoredValue()) return pendingRecord;
    SavedHand saved{wanted ? wanted->Item()->Id() : 0, putAway ? putAway->Id() : 0, {}};
    for (const HeldItem* held : heldItems) {
        if (!held) continue;
        SavedHeldItem entry{held->Item()->Id(), {}};
        for (const HeldItemState* state : held->Object().GetAll<HeldItemState>()) {
            entry.states.push_back(state->Record());
        }
        if (!entry.states.empty()) saved.heldItems.push_back(std::move(entry));
    }
    return ToStored(saved);
}

void InventoryBridge::Restore(const StoredValue& record) {
    pendingRecord = record;
    if (IsLive()) ApplyPendingRecord();
}

void InventoryBridge::OnCreate() {
    Object().Bus(kInventoryOnUpdate).Subscribe(*this, [this] {
        // A held item is set up by its creation step, which does not run below an inactive body.
        if (IsLive()) MatchEquipment();
    });
}

void InventoryBridge::OnEnable() {
    MatchEquipment();
    if (pendingRecord != StoredValue()) ApplyPendingRecord();
}

void InventoryBridge::OnFrame() {
    if (!active) return;
    // With raiseSeconds at 0.2, a frame of 0.05 seconds moves this by 0.25. An item wanted again
    // while it sinks rises from where it is, with no change events.
    raised = MoveTowards(raised, active == wanted ? 1.0f : 0.0f, Time::Delta() / raiseSeconds);
    if (active != wanted && raised <= 0) ChangeItem();
}

void InventoryBridge::MatchEquipment() {
    const bool hadWanted = wanted;
    // Listeners may change the inventory in turn, so each pass looks afresh.
    const auto isGone = [this](const Ref<HeldItem>& held) {
        return !held || Equipment().Amount(held->Item()) == 0;
    };
    for (auto gone = std::ranges::find_if(heldItems, isGone); gone != heldItems.end();
         gone = std::ranges::find_if(heldItems, isGone)) {
        HeldItem* held = *gone;
        // Taken off the list before its removal events go out, so that a nested pass does not find
        // it again.
        heldItems.erase(gone);
        if (held) RemoveHeldItem(*held);
    }
    for (size_t i = 0; i < Equipment().Items().size(); ++i) {
        const ItemDefinition* item = Equipment().Items()[i].item;
        if (IsEquippable(item) && item != arriving && !FindHeldItem(item)) AddHeldItem(item);
    }
    // The fallback applies when this pass took away the wanted item; a hand that was empty by
    // choice does not trigger it.
    if (hadWanted && !wanted) EquipItemSet(defaultItemSet);
    if (!active && wanted) ChangeItem();
}

void InventoryBridge::AddHeldItem(const ItemDefinition* item) {
    const Template source = item->AttributeOr(kHeldPrefabAttribute, Template());
    if (!source.Get<HeldItem>()) return log::Warning("The item '{}' has no held object", item->Name());
    // Creation steps read `arriving` during Instantiate, and a nested MatchEquipment uses it to
    // skip this item, which is not in heldItems yet. The earlier value is put back afterwards
    // because one instantiation may set off another.
    const ItemDefinition* outer = std::exchange(arriving, item);
    SceneObject* made = source.Instantiate(hand ? hand.Get() : &Object());
    arriving = outer;
    made->SetName("Held " + item->Name());
    made->Get<HeldItem>()->item = item;
    heldItems.emplace_back(made->Get<HeldItem>());
}

void InventoryBridge::RemoveHeldItem(HeldItem& held) {
    if (wanted == &held) wanted = nullptr;
    // An item that leaves the equipment is not lowered first: it goes out of the hand at once.
    if (active == &held) {
        active = nullptr;
        raised = 0;
        held.SetInHand(false);
    }
    Object().Bus(kOnInventoryRemoveItem).Raise(held, kHandSlot);
    held.Object().SetActive(false);
    Destroy(held.Object());
}

void InventoryBridge::Want(HeldItem* held) {
    if (!equipEnabled) return;
    wanted = held;
    // An occupied hand is left to OnFrame, which lowers it first; an empty one has nothing to wait
    // for.
    if (!active && wanted) ChangeItem();
}

void InventoryBridge::ChangeItem() {
    raised = 0;
    if (HeldItem* old = std::exchange(active, nullptr)) {
        old->SetInHand(false);
        Object().Bus(kOnAbilityUnequipItemComplete).Raise(*old, kHandSlot);
    }
    // Listeners to the events above may have cleared `wanted`, or caused a nested ChangeItem that
    // has already filled the hand.
    if (!wanted || active) return;
    HeldItem& next = *wanted;
    active = next;
    Object().Bus(kOnAbilityWillEquipItem).Raise(next, kHandSlot);
    next.SetInHand(true);
    Object().Bus(kOnInventoryEquipItem).Raise(next, kHandSlot);
}

void InventoryBridge::ApplyPendingRecord() {
    SavedHand saved;
    // The exchange empties pendingRecord first, so the record is applied once and Record goes back
    // to describing the live hand.
    FromStored(std::exchange(pendingRecord, {}), saved);
    for (const SavedHeldItem& entry : saved.heldItems) {
        const HeldItem* held = FindHeldItem(ItemDefinition::FromId(entry.id));
        if (!held) continue;
        const std::vector<HeldItemState*> states = held->Object().GetAll<HeldItemState>();
        // States are matched by position, in the order Record wrote them; if the number of
        // components has changed, the surplus on either side is left alone.
        for (size_t i = 0; i < std::min(states.size(), entry.states.size()); ++i) {
            states[i]->Restore(entry.states[i]);
        }
    }
    putAway = ItemDefinition::FromId(saved.putAway);
    wanted = FindHeldItem(ItemDefinition::FromId(saved.inHand));
    // By now the states are restored, so listeners to the equip events find them in place.
    if (active != wanted) ChangeItem();
    // A restored item appears fully raised instead of rising anew.
    raised = active ? 1 : 0;
}

}  // namespace hm
