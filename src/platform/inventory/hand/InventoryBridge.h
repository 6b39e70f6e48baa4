#pragma once

#include "platform/inventory/Inventory.h"
#include "platform/inventory/hand/HeldItem.h"

namespace hm {

/// A body's events about its held items, each with the item and the slot. A body has one hand, slot 0.
inline constexpr BusEvent<HeldItem&, int> kOnAbilityWillEquipItem{"OnAbilityWillEquipItem"};
inline constexpr BusEvent<HeldItem&, int> kOnInventoryEquipItem{"OnInventoryEquipItem"};
inline constexpr BusEvent<HeldItem&, int> kOnAbilityUnequipItemComplete{"OnAbilityUnequipItemComplete"};
/// The item has left the equipment, whether or not it was in the hand.
inline constexpr BusEvent<HeldItem&, int> kOnInventoryRemoveItem{"OnInventoryRemoveItem"};

/// Joins a body to the `Inventory` on its object. Every item in the equipment collection gets a `HeldItem`,
/// and at most one of those is in the hand. Changing items lowers the old one and then raises the new; an
/// empty hand takes the new one at once.
class InventoryBridge final : public Component {
public:
    static constexpr int kHandSlot = 0;
    static constexpr std::string_view kEquipmentName = "Equippable Slots";

    static void Describe(Type<InventoryBridge>& type);
    void OnRead(Reader& reader, const Node& node);

    hm::Inventory& Inventory() const { return *Object().Get<hm::Inventory>(); }
    ItemCollection& DefaultCollection() const { return Inventory().MainCollection(); }
    ItemCollection& Equipment() const { return Inventory().CollectionOrMain(kEquipmentName); }
    const ItemCategory* EquippableCategory() const { return equippableCategory; }
    bool IsEquippable(const ItemDefinition* item) const { return item && item->IsIn(equippableCategory); }

    /// The item in the hand, or null.
    const ItemDefinition* ActiveItem() const { return active ? active->Item() : nullptr; }
    HeldItem* ActiveHeldItem() const { return active; }
    /// What the hand holds once any change under way has ended, or null.
    const ItemDefinition* ChosenItem() const { return wanted ? wanted->Item() : nullptr; }
    /// Null unless `item` is in the equipment.
    HeldItem* FindHeldItem(const ItemDefinition* item) const;
    /// How far the item in the hand is raised, from 0 to 1.
    float Raised() const { return raised; }
    /// Whether the item in the hand is fully raised and staying.
    bool IsHandSteady() const { return active && active == wanted && raised >= 1; }

    /// Adds the items; equippable ones go to the equipment and, with `equip`, into the hand.
    ItemStack PickUp(const ItemDefinition* item, int amount = 1, bool equip = true);
    /// Moves a carried, equippable item into the equipment and takes it in hand.
    void Equip(const ItemDefinition* item);
    void PutAway();
    /// Puts the item in hand away, or takes out again the one that was put away.
    void ToggleEquip();
    /// Takes the equipment's next item (`step` 1) or previous one (-1), going round.
    void EquipNext(int step);
    /// Takes the first item of the category at `index` of `itemSets`; if one of them is in the hand, the
    /// next.
    void EquipItemSet(int index);
    /// The same, but the set's only item is put away if it is in the hand already.
    void ToggleItemSet(int index);
    /// The set that the hand falls back to when its item is gone; -1 leaves it empty.
    void SetDefaultItemSet(int index) { defaultItemSet = index; }
    /// While off, nothing is taken out or put away.
    void SetEquipEnabled(bool on) { equipEnabled = on; }

    enum class Force { No, Yes };
    /// Takes one of `item` out of the inventory and returns it as an object in front of the body. Nothing
    /// happens, and the result is null, when the item is not carried, has no "DropPrefab", or is not
    /// "Droppable" and not forced.
    SceneObject* Drop(const ItemDefinition* item, Force force = Force::No);

    /// What is in the hand, and the state of each held item.
    StoredValue Record() const;
    /// Call it after the inventory has been restored.
    void Restore(const StoredValue& record);

    void OnCreate() override;
    void OnEnable() override;
    void OnFrame() override;

private:
    friend class HeldItem;

    void MatchEquipment();
    void AddHeldItem(const ItemDefinition* item);
    void RemoveHeldItem(HeldItem& held);
    void Want(HeldItem* held);
    void ChangeItem();
    void ApplyPendingRecord();

    const ItemCategory* equippableCategory = nullptr;
    std::vector<const ItemCategory*> itemSets;
    int defaultItemSet = -1;
    Ref<SceneObject> hand;           ///< The parent of the held items; the body itself when unset.
    float raiseSeconds = 0.2f;       ///< Lowering takes as long.
    Vec3 dropOffset{0, 1.2f, 0.6f};  ///< In the body's space.

    std::vector<Ref<HeldItem>> heldItems;
    Ref<HeldItem> active;
    Ref<HeldItem> wanted;
    const ItemDefinition* putAway = nullptr;   ///< What `ToggleEquip` takes out.
    const ItemDefinition* arriving = nullptr;  ///< The item whose held object is being made.
    StoredValue pendingRecord;                 ///< Restored while the body was inactive.
    float raised = 0;
    bool equipEnabled = true;
};

}  // namespace hm
