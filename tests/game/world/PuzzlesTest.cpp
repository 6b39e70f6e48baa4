/*
 * Runs the puzzles and quest givers in small text scenes, mostly by calling their interactions
 * directly and reading the results from widgets, object states and a Witness that counts calls.
 * Several tests save in the middle of a sequence and load again, to see that progress continues
 * and that a finished step isn't offered twice. Scene texts that are loaded again after a save are
 * kept as constants, so both loads use the same data.
 */
#include "game/core/ItemInfo.h"
#include "game/world/puzzles/ButtonsInRoom.h"
#include "game/world/puzzles/SecurityCode.h"
#include "platform/inventory/Inventory.h"
#include "platform/physics/Collider.h"
#include "platform/quests/QuestGiver.h"
#include "platform/quests/QuestSystem.h"
#include "platform/scene/Template.h"
#include "platform/widgets/Button.h"
#include "platform/widgets/Text.h"
#include "support/ProfileTest.h"
#include "support/Witness.h"

namespace hm {
namespace {

// The correct order is Blue then Red, while the buttons are listed Red then Blue, so a mix-up of
// list place and colour would show. Both start at height 1, and solving the puzzle adds 1 to the
// Witness.
const std::string kButtons = R"(
scene Test:
  - {name: Save button, Button: {}}
  - {name: Saves, SaveManager: {m_SaveButton: Save button}}
  - {name: W, Witness: {}}
  - name: Puzzle
    ButtonsInRoomManager: {uniqueKey: puzzle, CorrectOrder: [Blue, Red], buttons: [Red, Blue], onSuccess: [[W, Witness.Add, 1]]}
    children:
      - {name: Red, position: [0, 1, 0], ButtonInRoom: {uniqueKey: red, currentColor: Red}}
      - {name: Blue, position: [1, 1, 0], ButtonInRoom: {uniqueKey: blue, currentColor: Blue}}
)";

class PuzzlesTest : public ProfileTest {
protected:
    static bool CanSave() { return Get<Button>("Save button").IsInteractable(); }
    static float Height(std::string_view button) { return Object(button).LocalPosition().y; }
    static bool Usable(std::string_view button) { return Get<ButtonInRoom>(button).CanInteractBool; }
    // Calls Interact without looking at CanInteractBool first, which is why the tests check Usable
    // separately.
    static void Press(std::string_view button) { Get<ButtonInRoom>(button).Interact(Object("W")); }
    static int Count() { return Get<Witness>("W").count; }
};

TEST_F(PuzzlesTest, ButtonsHoldTheSaveWhileTheyMoveAndComeBackToTheirOwnHeight) {
    LoadScene(kButtons);
    Step();
    // Red is wrong; Blue, pressed meanwhile, is raised again before it has come down.
    Press("Red");
    // There is no step between the press and this check, so the save must be held by the press
    // itself.
    EXPECT_FALSE(CanSave());
    RunFor(0.3f);
    Press("Blue");
    // Red was pressed at 0 and Blue at 0.3 seconds. At 0.6 something still moves and the save is
    // held; by 1.2 both must be at rest and the save free.
    RunFor(0.3f);
    EXPECT_FALSE(CanSave());
    RunFor(0.6f);
    EXPECT_TRUE(CanSave());
    for (const char* button : {"Red", "Blue"}) {
        // The comparison is exact: a button must end on its own starting height, or small errors
        // would build up over many presses.
        EXPECT_EQ(Height(button), 1) << button;
        EXPECT_TRUE(Usable(button)) << button;
    }

    Press("Blue");
    RunFor(0.6f);
    EXPECT_FALSE(Usable("Blue"));
    // Blue is the right first colour, but it stays down without success until Red follows.
    EXPECT_EQ(Count(), 0);
    Press("Red");
    RunFor(1.2f);
    EXPECT_EQ(Count(), 1);
    EXPECT_TRUE(CanSave());
    SaveAndContinue(kButtons);
    EXPECT_EQ(Count(), 1);
    // A solved puzzle loads with its buttons raised yet unusable, unlike a half-solved one, whose
    // pressed button loads down.
    for (const char* button : {"Red", "Blue"}) {
        EXPECT_EQ(Height(button), 1) << button;
        EXPECT_FALSE(Usable(button)) << button;
    }
}

TEST_F(PuzzlesTest, APressedButtonLoadsDownAndTheOrderGoesOnFromWhereItWas) {
    LoadScene(kButtons);
    Step();
    Press("Blue");
    RunFor(0.6f);
    SaveAndContinue(kButtons);
    // A pressed button rests 0.05 below its height of 1.
    EXPECT_FLOAT_EQ(Height("Blue"), 0.95f);
    EXPECT_FALSE(Usable("Blue"));
    Press("Red");
    RunFor(0.6f);
    // Only Red was pressed after the load, so success proves that Blue's press was restored as the
    // first of the order.
    EXPECT_EQ(Count(), 1);
}

TEST_F(PuzzlesTest, TheGuardSaysHisLinesInTurnAndAGuardWithoutLinesSaysNothing) {
    LoadScene(R"(
        language en: English
        terms Guard: {One: {en: one}, Two: {en: two}, Three: {en: three}}
        scene Test:
          - name: HUD
            HUDManager: {textDialog: Line}
            children: [{name: Line, Widget: {}, CanvasGroup: {}, Text: {}}]
          - {name: Guard, BasementGuard: {dialogTexts: [One, Two, Three]}}
          - {name: Mute, BasementGuard: {}}
          - {name: Talk, Witness: {plain: [[Guard, BasementGuard.SayTextDialog]], counted: [[Mute, BasementGuard.SayTextDialog]]}}
    )");
    Step();
    std::string heard;
    // Four rounds over three lines show the return to the first. The line is read after the guard
    // speaks and again after the mute one, so each word appears twice; a mute guard that cleared
    // or changed the line would break the pairs.
    for (int line = 0; line < 4; ++line) {
        Get<Witness>("Talk").plain.Fire();
        Step();
        heard += Get<Text>("Line").Value() + " ";
        // The mute guard hangs on the other event, so the two can be fired apart.
        Get<Witness>("Talk").counted.Fire(0);
        Step();
        heard += Get<Text>("Line").Value() + " ";
    }
    EXPECT_EQ(heard, "one one two two three three one one ");
}

TEST_F(PuzzlesTest, AQuestGiverShowsItsTextsInTurnAndIsDoneWhenItsQuestSucceeds) {
    LoadScene(R"(
        language en: English
        terms Giver: {One: {en: one}, Two: {en: two}, Three: {en: three}, Word: {en: word}}
        scene Test:
          - {name: System, QuestSystem: {}}
          - name: HUD
            HUDManager: {textDialog: Line, textNotification: Note}
            children:
              - {name: Line, Widget: {}, CanvasGroup: {}, Text: {}}
              - {name: Note, Widget: {}, CanvasGroup: {}, Text: {}}
          - {name: W, Witness: {}}
          - name: Giver
            InteractQuests: {successEvent: [[W, Witness.Add, 1]]}
            QuestGiver:
              quests:
                - id: errand
                  hud: [One, Two, Three]
                  dialogue: [Word]
                  nodes: [{id: start, when: [MessageQuestCondition: {message: Check}, MessageQuestCondition: {message: Done}], ends: Successful}]
          - name: Mute
            InteractQuests: {waitChectForSuccess: false, successEvent: [[W, Witness.Add, 10]]}
            QuestGiver:
              quests: [{id: mute, nodes: [{id: start, when: [MessageQuestCondition: {message: Check}, MessageQuestCondition: {message: Done}], ends: Successful}]}]
    )");
    Step(2);
    std::string shown;
    // The three hud texts take turns and begin again at the fourth use, while the single dialogue
    // text repeats. Mute is used after Giver in each round, so anything it wrote would replace
    // Giver's texts before they are read.
    for (int use = 0; use < 4; ++use) {
        Get<ItemInfo>("Giver").Interact(Object("W"));
        Get<ItemInfo>("Mute").Interact(Object("W"));
        Step();
        shown += Get<Text>("Note").Value() + "/" + Get<Text>("Line").Value() + " ";
    }
    EXPECT_EQ(shown, "one/word two/word three/word one/word ");
    EXPECT_EQ(Get<Witness>("W").count, 0);

    for (const char* giver : {"Giver", "Mute"}) Get<QuestGiver>(giver).Send("Done");
    Step(2);
    // Giver would add 1 and Mute 10, so the sum tells who fired: 1 means Giver alone, 11 would
    // mean both.
    EXPECT_EQ(Get<Witness>("W").count, 1);
    EXPECT_FALSE(Get<ItemInfo>("Giver").CanInteractBool);
    EXPECT_TRUE(Get<ItemInfo>("Mute").CanInteractBool);
}

// Posted starts hidden, so seeing it active can only follow from the posting. The postman carries
// the envelope from the start.
const std::string kMailbox = R"(
category Paper: {}
item Envelope: {category: Paper}
scene Test:
  - {name: Saves, SaveManager: {}}
  - {name: Postman, Inventory: {items: [Envelope]}}
  - name: Mailbox
    PostmanCheck: {uniqueKey: mailbox, ItemDefinitionEnvelope: Envelope, envelopeInMailbox: Posted, mailboxDoor: Flap}
    children:
      - {name: Posted, active: false}
      - {name: Flap, BoxCollider: {size: 0.1}, Door: {uniqueKey: flap, axis: x, axisOpenEndAngle: 75}}
)";

TEST_F(PuzzlesTest, APostedEnvelopeIsHiddenAfterALoadAlsoFromWithinItsTwoSeconds) {
    LoadScene(kMailbox);
    Step();
    Get<ItemInfo>("Mailbox").Interact(Object("Postman"));
    EXPECT_TRUE(Object("Posted").IsActive());
    // The envelope leaves the inventory at once and not when the two seconds are over, so a save
    // in between can't give it back.
    EXPECT_EQ(Get<Inventory>("Postman").Amount(FindAsset<ItemDefinition>("Envelope")), 0);
    RunFor(0.5f);
    // Half a second is well within the two, so the load must go straight to the end state:
    // envelope hidden, flap's collider off, mailbox no longer usable.
    SaveAndContinue(kMailbox);
    EXPECT_FALSE(Object("Posted").IsActive());
    EXPECT_FALSE(Get<Collider>("Flap").IsEnabled());
    EXPECT_FALSE(Get<ItemInfo>("Mailbox").CanInteractBool);
    // Longer than the two seconds, so a timer resumed by the load would have had its chance to
    // show the envelope again.
    RunFor(3);
    EXPECT_FALSE(Object("Posted").IsActive());
}

TEST_F(PuzzlesTest, TheCodeHasFourFiguresBelowNineAndADisplayMadeLateShowsItsOwn) {
    // One code could lack a 9 by luck, so three are tried. Each run has its own name, which keeps
    // a code saved by one from being loaded by the next.
    for (int run = 0; run < 3; ++run) {
        RestartOn("run" + std::to_string(run));
        LoadScene(R"(
            template Display: {Text: {text: "-"}, GetSecurityCode: {indexCode: 2, digitText: .}}
            scene Test: [{name: Saves, SaveManager: {}}, {name: Code, SecurityCode: {uniqueKey: code}}]
        )");
        // The code has to exist before the display is made, as the late display is what is tested
        // here.
        Step(2);
        const std::string code = Get<SecurityCode>("Code").Code();
        ASSERT_EQ(code.size(), 4u);
        // The search finds the first character outside 0 to 8, so a 9 or a letter fails and the
        // code is printed.
        EXPECT_EQ(code.find_first_not_of("012345678"), std::string::npos) << code;
        const Ref<SceneObject> late = Template::Find("Display").Instantiate();
        // indexCode counts from zero: for a code of 0417, index 2 shows 1.
        EXPECT_EQ(late->Get<Text>()->Value(), code.substr(2, 1));
    }
}

// The quest waits to be started. Two coins in the purse complete the first node and call the
// Witness; the second node then waits for the message Pay, which ends the quest.
const std::string kErrand = R"(
category Thing: {}
item Coin: {category: Thing}
scene Test:
  - {name: System, QuestSystem: {}}
  - {name: Purse, Inventory: {}}
  - name: Giver
    Witness: {}
    QuestGiver:
      quests:
        - id: errand
          startsByItself: false
          nodes:
            - id: rich
              when: [CheckInventoryQuestCondition: {itemDefinition: Coin, count: 2, characterInventory: Purse}]
              onTrue: [SceneEventQuestAction: {calls: [[., Witness.Add, 1]]}]
              next: [paid]
            - id: paid
              when: [MessageQuestCondition: {message: Pay}]
              ends: Successful
)";

TEST_F(PuzzlesTest, AnInventoryConditionListensOnceAndOnlyWhileItsQuestRunsAndHasReachedIt) {
    LoadScene(kErrand);
    Step();
    Inventory& purse = Get<Inventory>("Purse");
    const ItemDefinition* coin = FindAsset<ItemDefinition>("Coin");
    Quest& errand = Get<QuestGiver>("Giver").Quests()[0];
    const auto actions = [] { return Get<Witness>("Giver").count; };

    purse.Add(coin, 2);
    // Empties the purse again, so the quest later starts with its condition unmet.
    purse.Remove(coin, 2);
    EXPECT_EQ(actions(), 0);
    EXPECT_EQ(errand.State(), QuestState::WaitingToStart);

    Get<QuestGiver>("Giver").StartQuests();
    // Each round crosses the threshold of two once and must add exactly one call; a listener
    // registered twice would add two. Taking the coins out singly passes through one coin, and
    // neither removal may count.
    for (int round = 1; round <= 3; ++round) {
        purse.Add(coin, 2);
        EXPECT_EQ(actions(), round);
        purse.Remove(coin, 1);
        purse.Remove(coin, 1);
    }
    // The fourth crossing, made before the payment. The one after success must add nothing, so the
    // final count is 3 + 1 = 4.
    purse.Add(coin, 2);
    Get<QuestGiver>("Giver").Send("Pay");
    EXPECT_EQ(errand.State(), QuestState::Successful);
    purse.Remove(coin, 2);
    purse.Add(coin, 2);
    EXPECT_EQ(actions(), 4);
}

}  // namespace
}  // namespace hm
