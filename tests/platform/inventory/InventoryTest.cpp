/*
 * Runs inventories, held items, pickups, crafting and snapshots against the small scene in kData.
 * Each test gets that scene afresh, and the fixture's helpers find a body's bag or hand by name,
 * with Human as the default. Items enter through the bag or through the hand, which also raises
 * them. Changing the held item takes time, so SettledHand runs the game for half a second before
 * it looks, while InHand reports the present moment.
 */
#include "platform/inventory/Inventory.h"

#include "platform/inventory/ItemPickup.h"
#include "platform/inventory/crafting/Crafter.h"
#include "platform/inventory/hand/InventoryBridge.h"
#include "platform/inventory/saving/InventorySaves.h"
#include "platform/scene/Pool.h"
#include "platform/scene/Type.h"
#include "platform/store/Storable.h"
#include "support/EngineTest.h"

namespace hm {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;

// State of a held item that has to survive a snapshot, here one number. OnCreate notes which item
// the neighbouring HeldItem reports, so a test can prove that the item is already set when the
// other components are created.
struct TestMagazine final : Component, HeldItemState {
    StoredValue Record() const override { return ToStored(rounds); }
    void Restore(const StoredValue& record) override { FromStored(record, rounds); }
    void OnCreate() override { itemAtCreation = Object().Get<HeldItem>()->Item(); }

    int rounds = 0;
    const ItemDefinition* itemAtCreation = nullptr;
};
HM_COMPONENT(TestMagazine);

// The categories decide most outcomes. Gun and Key inherit the Held and Lying templates from
// Equippable, while Stuff has neither, so Wood and Nail have no form to be held or dropped in.
// Only Gun is Droppable, and Gun is the one item set. Lying starts with five Wood of its own,
// which a dropped item has to replace. Snowman starts inactive and accepts only Key.
constexpr const char* kData = R"(
    attribute DropPrefab: Template
    attribute HeldPrefab: Template
    attribute Droppable: Flag
    category Equippable: {attributes: {HeldPrefab: Held, DropPrefab: Lying}}
    category Gun: {parents: [Equippable], attributes: {Droppable: true}}
    category Key: {parents: [Equippable]}
    category Stuff: {}
    item Pistol: {category: Gun}
    item Rifle: {category: Gun}
    item Key: {category: Key}
    item Wood: {category: Stuff}
    item Nail: {category: Stuff}
    recipe Nails: {ingredients: [[Wood, 2], Key], output: [[Nail, 2]]}
    template Held:
      HeldItem: {view: View}
      TestMagazine: {}
      children: [{name: View}]
    template Lying:
      Inventory: {items: [[Wood, 5]]}
      ItemPickup: {}
    template Body:
      Inventory: {collections: [Bag, Equippable Slots]}
      InventoryBridge: {equippableCategory: Equippable, itemSets: [Gun]}
      Crafter: {}
    scene Test:
      - {name: Human, template: Body, InventoryRecorder: {m_Key: human}}
      - name: Snowman
        template: Body
        active: false
        Inventory: {accepts: [Key]}
        InventoryRecorder: {m_Key: snowman}
      - {name: Pile, template: Lying}
)";

class InventoryTest : public EngineTest {
protected:
    InventoryTest() { LoadScene(kData); }

    static const ItemDefinition* Item(std::string_view name) { return FindAsset<ItemDefinition>(name); }
    static Inventory& Bag(std::string_view body = "Human") { return Get<Inventory>(body); }
    static InventoryBridge& Hand(std::string_view body = "Human") { return Get<InventoryBridge>(body); }
    static std::string InHand(std::string_view body = "Human") {
        return Hand(body).ActiveItem() ? Hand(body).ActiveItem()->Name() : "nothing";
    }
    std::string SettledHand() {
        RunFor(0.5f);
        return InHand();
    }
};

TEST_F(InventoryTest, MovingItemsNeitherMakesNorLosesAny) {
    ItemCollection& pile = Bag("Pile").MainCollection();
    // The pile holds five Wood. Two go over, the Snowman refuses Wood, a negative amount is
    // refused, and a request for 99 yields just the three that are left.
    EXPECT_EQ(pile.Give(Item("Wood"), 2, Bag().MainCollection()).amount, 2);
    EXPECT_FALSE(pile.Give(Item("Wood"), 1, Bag("Snowman").MainCollection()));
    EXPECT_FALSE(pile.Give(Item("Wood"), -1, Bag().MainCollection()));
    EXPECT_EQ(pile.Give(Item("Wood"), 99, Bag().MainCollection()).amount, 3);
    EXPECT_TRUE(pile.Items().empty());

    Bag().Collection("Equippable Slots")->Add(Item("Wood"), 4);
    // Five Wood in the bag and four in the slots make nine. Remove draws on both collections, so
    // the first call takes seven and the second finds only two.
    EXPECT_EQ(Bag().Remove(Item("Wood"), 7), 7);
    EXPECT_EQ(Bag().Remove(Item("Wood"), 7), 2);
    EXPECT_TRUE(Bag().Stacks().empty());
}

TEST_F(InventoryTest, ListenersNeverSeeAnItemMissingWhileItIsEquipped) {
    Bag().Add(Item("Key"));
    std::vector<int> seen;
    int added = 0;
    const Lifetime listening;
    Object("Human").Bus(kInventoryOnUpdate).Subscribe(listening, [&] {
        // A notice sent halfway through equipping would record 0 here, or add a second entry to
        // the list.
        seen.push_back(Bag().Amount(Item("Key")));
    });
    Object("Human").Bus(kInventoryOnAdd).Subscribe(listening, [&](auto&, auto&) { ++added; });
    Hand().Equip(Item("Key"));
    EXPECT_THAT(seen, ElementsAre(1));
    // The body owned the key before, so equipping it must not be announced as a gain.
    EXPECT_EQ(added, 0);
    EXPECT_EQ(InHand(), "Key");
}

TEST_F(InventoryTest, TheHandLowersOneItemBeforeItRaisesTheNext) {
    std::vector<std::string> events;
    const Lifetime listening;
    for (const auto& event : {kOnInventoryEquipItem, kOnAbilityUnequipItemComplete, kOnInventoryRemoveItem}) {
        // The event is captured by copy because the loop's list is gone by the time the callbacks
        // run.
        Object("Human").Bus(event).Subscribe(listening, [&events, event](HeldItem& held, int) {
            events.push_back(fmt::format("{} {}", event.name, held.Item()->Name()));
        });
    }
    Hand().PickUp(Item("Pistol"));
    EXPECT_EQ(SettledHand(), "Pistol");
    HeldItem& pistol = *Hand().ActiveHeldItem();
    EXPECT_TRUE(pistol.IsReady());
    EXPECT_EQ(pistol.Object().Get<TestMagazine>()->itemAtCreation, Item("Pistol"));

    Hand().PickUp(Item("Key"));
    // The pistol stops being ready as soon as the next item is picked up, before it has been
    // lowered.
    EXPECT_FALSE(pistol.IsReady());
    EXPECT_EQ(SettledHand(), "Key");
    EXPECT_FALSE(pistol.View()->IsActive());
    Bag().Remove(Item("Key"));
    // Taking the held item out of the bag empties the hand at once, without a step, and is
    // announced as a removal and not as a completed unequip.
    EXPECT_EQ(InHand(), "nothing");
    EXPECT_THAT(events, ElementsAre("OnInventoryEquipItem Pistol", "OnAbilityUnequipItemComplete Pistol",
                                    "OnInventoryEquipItem Key", "OnInventoryRemoveItem Key"));
}

TEST_F(InventoryTest, ChoosesItemsByToggleOrderAndSet) {
    // Each pick-up takes over the hand, so Rifle is the item that the first toggle puts away and
    // the later one brings back.
    for (const char* name : {"Pistol", "Key", "Rifle"}) Hand().PickUp(Item(name));
    Hand().ToggleEquip();
    EXPECT_EQ(SettledHand(), "nothing");
    Hand().SetEquipEnabled(false);
    Hand().ToggleEquip();
    EXPECT_EQ(SettledHand(), "nothing");
    Hand().SetEquipEnabled(true);
    Hand().ToggleEquip();
    EXPECT_EQ(SettledHand(), "Rifle");
    // Stepping follows the order of picking up and wraps round: after Rifle, the last, comes
    // Pistol.
    Hand().EquipNext(1);
    EXPECT_EQ(SettledHand(), "Pistol");
    // Set 0 is Gun. Pistol already belongs to it, yet the call moves on to Rifle.
    Hand().EquipItemSet(0);
    EXPECT_EQ(SettledHand(), "Rifle");
    Hand().EquipNext(-1);
    EXPECT_EQ(SettledHand(), "Key");
    // The default set fills the hand when the held item is removed, where it would otherwise stay
    // empty.
    Hand().SetDefaultItemSet(0);
    Bag().Remove(Item("Key"));
    EXPECT_EQ(SettledHand(), "Pistol");
}

TEST_F(InventoryTest, AStoryItemLeavesOnlyByForceAndCanBeTakenBack) {
    Hand().PickUp(Item("Key"));
    Bag().Add(Item("Wood"));
    // Key is not Droppable, so a plain drop returns null and keeps it. Force overrides that rule,
    // but cannot drop Wood, which has no DropPrefab to appear as.
    EXPECT_EQ(Hand().Drop(Item("Key")), nullptr);
    EXPECT_EQ(Hand().Drop(Item("Wood"), InventoryBridge::Force::Yes), nullptr) << "it has no template";
    EXPECT_TRUE(Bag().Has(Item("Wood")));

    SceneObject* dropped = Hand().Drop(Item("Key"), InventoryBridge::Force::Yes);
    ASSERT_NE(dropped, nullptr);
    EXPECT_FALSE(Bag().Has(Item("Key")));
    dropped->Get<ItemPickup>()->GiveTo(Object("Human"));
    // The second call must give nothing, or the key would be doubled. The Wood count below stays
    // at 1 because the dropped object carried the key in place of its template's five Wood.
    dropped->Get<ItemPickup>()->GiveTo(Object("Human"));
    EXPECT_EQ(InHand(), "Key");
    EXPECT_EQ(Bag().Amount(Item("Key")), 1);
    EXPECT_EQ(Bag().Amount(Item("Wood")), 1);

    // Once taken, the dropped object is back in the pool, and taking it out again restores the
    // template's contents.
    ASSERT_EQ(Pool::Take(Template::Find("Lying")), dropped);
    EXPECT_THAT(dropped->Get<Inventory>()->MainCollection().Items(),
                ElementsAre(ItemAmount{Item("Wood"), 5}));
}

TEST_F(InventoryTest, APlacedPickupRefusesTheWrongBodyAndOutlastsBeingTaken) {
    // The Snowman accepts only Key, so the pile of Wood is refused and has to stay in the scene.
    Get<ItemPickup>("Pile").GiveTo(Object("Snowman"));
    EXPECT_TRUE(Object("Pile").IsActive());
    Get<ItemPickup>("Pile").GiveTo(Object("Human"));
    Step();
    EXPECT_EQ(Bag().Amount(Item("Wood")), 5);
    EXPECT_FALSE(Object("Pile").IsActive());
}

TEST_F(InventoryTest, CraftingTakesAllIngredientsOrNone) {
    const Recipe& nails = *FindAsset<Recipe>("Nails");
    Crafter& crafter = Get<Crafter>("Human");
    Bag().Add(Item("Wood"), 9);
    Hand().PickUp(Item("Key"), 3);
    EXPECT_FALSE(crafter.Craft(nails, Bag())) << "not learnt yet";
    crafter.Learn(&nails);
    // Four rounds need eight Wood and four keys. The Wood would do, but there are only three keys,
    // so nothing at all may be taken.
    EXPECT_FALSE(crafter.Craft(nails, Bag(), 4));
    EXPECT_EQ(Bag().Amount(Item("Wood")), 9);
    // Three rounds use six of the nine Wood and all three keys, and make six nails. The key in
    // hand was an ingredient, so the hand ends up empty.
    EXPECT_TRUE(crafter.Craft(nails, Bag(), 3));
    EXPECT_EQ(Bag().Amount(Item("Wood")), 3);
    EXPECT_EQ(Bag().Amount(Item("Nail")), 6);
    EXPECT_EQ(InHand(), "nothing");
}

TEST_F(InventoryTest, ASnapshotRestoresBothBodiesAlsoTheOneThatWaitsInactive) {
    Hand().PickUp(Item("Pistol"));
    Hand().PickUp(Item("Rifle"));
    Bag().Add(Item("Wood"), 7);
    Hand().FindHeldItem(Item("Pistol"))->Object().Get<TestMagazine>()->rounds = 4;
    Object("Snowman").SetActive(true);
    Hand("Snowman").PickUp(Item("Key"));
    const StoredValue snapshot = Use<InventorySaves>().Record(0);

    Restart();
    LoadScene(kData);
    // This key is not in the snapshot, so it shows whether Apply replaces the contents or merely
    // adds to them. It must also survive the malformed record that is refused first.
    Hand().PickUp(Item("Key"));
    EXPECT_FALSE(Use<InventorySaves>().Apply(0, ToStored("something else")));
    EXPECT_TRUE(Bag().Has(Item("Key")));
    ASSERT_TRUE(Use<InventorySaves>().Apply(0, snapshot));
    EXPECT_FALSE(Bag().Has(Item("Key")));
    EXPECT_EQ(Bag().Amount(Item("Wood")), 7);
    EXPECT_EQ(InHand(), "Rifle");
    EXPECT_EQ(Hand().FindHeldItem(Item("Pistol"))->Object().Get<TestMagazine>()->rounds, 4);
    // Recording again straight after Apply gives an equal value, so nothing is lost or altered on
    // the way through.
    EXPECT_EQ(Use<InventorySaves>().Record(0), snapshot);
    // After the restart the Snowman is inactive again, and its restored key shows once it wakes.
    Object("Snowman").SetActive(true);
    EXPECT_EQ(InHand("Snowman"), "Key");
}

TEST_F(InventoryTest, WhatARecordHoldsBeyondThisGameIsLoggedAndTheRestRestored) {
    const auto stack = [](std::uint32_t id) {
        return StoredValue(StoredRecord{{"id", ToStored(id)}, {"amount", ToStored(2)}});
    };
    // One list of stacks per collection. The first mixes an unknown ID with a real item, and the
    // second list has no collection in the pile to go to. Each mistake is logged once, and the two
    // nails replace the pile's Wood.
    const std::vector<std::vector<StoredValue>> record{{stack(7), stack(Item("Nail")->Id())}, {}};
    Bag("Pile").Restore(ToStored(record));
    EXPECT_THAT(Bag("Pile").MainCollection().Items(), ElementsAre(ItemAmount{Item("Nail"), 2}));
    EXPECT_EQ(Logged("Saved Item ID 7 could not be retrieved"), 1);
    EXPECT_EQ(Logged("Item Collection from save data is missing"), 1);
}

using ItemDataTest = EngineTest;

TEST_F(ItemDataTest, MistakesAreReported) {
    // Hen and Egg are each other's parent, which is reported once and not for both. The other
    // three reports are for the undeclared attribute, the word given where a number belongs, and
    // the item without a category.
    AddData(R"(
        attribute Weight: Number
        category Hen: {parents: [Egg]}
        category Egg: {parents: [Hen]}
        item Stone: {category: Hen, attributes: {Wieght: 1, Weight: heavy}}
        item Stray: {}
    )");
    EXPECT_THAT(DataProblems(), ElementsAre(HasSubstr("descend from itself"), HasSubstr("'Wieght'"),
                                            HasSubstr("a number"), HasSubstr("needs a category")));
}

}  // namespace
}  // namespace hm
