/*
 * Checks a quest condition that looks at the item in the character's hand. The quest's first node
 * counts through the witness each time the condition comes true, and its second node waits for a
 * message that ends the quest. The test swaps two tools before, during and after the quest and
 * compares the count.
 */
#include "platform/inventory/hand/InventoryBridge.h"
#include "platform/quests/QuestGiver.h"
#include "platform/quests/QuestSystem.h"
#include "support/CharacterTest.h"
#include "support/Witness.h"

namespace hm {
namespace {

class EquippedConditionTest : public CharacterTest {
protected:
    EquippedConditionTest() {
        AddData(R"(
            attribute HeldPrefab: Template
            category Equippable: {attributes: {HeldPrefab: Held}}
            category Tool: {parents: [Equippable]}
            item Bar: {category: Tool}
            item Saw: {category: Tool}
            template Held: {HeldItem: {}}
        )");
        // The quest does not start by itself, so the test can have the bar in hand beforehand.
        LoadBody(R"(
          - {name: System, QuestSystem: {}}
          - {name: Cache, GlobalCache: {humanCharacter: Body, inventoryBridge: Body, equippableCategory: Equippable}}
          - name: Giver
            Witness: {}
            QuestGiver:
              quests:
                - id: prise
                  startsByItself: false
                  nodes:
                    - id: holding
                      when: [ActiveEquippedItemQuestCondition: {activeEquippedItemDefinition: Bar}]
                      onTrue: [SceneEventQuestAction: {calls: [[., Witness.Add, 1]]}]
                      next: [used]
                    - id: used
                      when: [MessageQuestCondition: {message: Check}]
                      ends: Successful
        )",
                 "tag: Player, InventoryBridge: {equippableCategory: Equippable}, "
                 "Inventory: {collections: [Bag, Equippable Slots], items: [Bar, Saw]},");
    }

    static InventoryBridge& Hand() { return Get<InventoryBridge>("Body"); }
    static QuestGiver& Giver() { return Get<QuestGiver>("Giver"); }
    static int Actions() { return Get<Witness>("Giver").count; }
    // Lets a second pass so that the change of item is complete before the count is read.
    void Hold(std::string_view item) {
        Hand().Equip(FindAsset<ItemDefinition>(item));
        RunFor(1);
    }
};

TEST_F(EquippedConditionTest, AnItemInHandCountsOnceForEachTakingUpAndOnlyWhileItsQuestRuns) {
    Hold("Bar");
    EXPECT_EQ(Actions(), 0);
    Giver().StartQuests();
    // The bar was already in hand, and the start of the quest counts it without a new taking up.
    EXPECT_EQ(Actions(), 1);
    // The saw in between makes each return to the bar a new taking up, so the count goes to 2 and
    // then 3, even though the first node has already been met.
    for (int round = 2; round <= 3; ++round) {
        Hold("Saw");
        Hold("Bar");
        EXPECT_EQ(Actions(), round);
    }
    // The message meets the second node and ends the quest; the swap after it must leave the count
    // at 3.
    Giver().Send("Check");
    EXPECT_EQ(Giver().Quests()[0].State(), QuestState::Successful);
    Hold("Saw");
    Hold("Bar");
    EXPECT_EQ(Actions(), 3);
}

}  // namespace
}  // namespace hm
