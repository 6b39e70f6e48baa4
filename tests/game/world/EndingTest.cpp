/*
 * Plays the end of the story in the real town: gathering bombs, planting them at twelve spots,
 * receiving the radio, and setting off the ending with it. Quest titles, active objects and item
 * amounts serve as the evidence at each stage. Saves and loads are put between the stages, since
 * progress has to survive them. The last test goes from the zone where the radio must not fire to
 * the ending's figures and back to the menu.
 */
#include <algorithm>

#include "game/Docs/Doc.h"
#include "game/QuestInfoSystem/QuestInfoSystem.h"
#include "game/Save/SaveManager.h"
#include "game/core/Statistics.h"
#include "game/ui/popup/CreateButtonsListener.h"
#include "game/world/bombs/Walkie.h"
#include "platform/character/health/Health.h"
#include "platform/character/interaction/Interactable.h"
#include "platform/character/locomotion/CharacterLocomotion.h"
#include "platform/inventory/Inventory.h"
#include "platform/inventory/hand/InventoryBridge.h"
#include "platform/scene/Scenes.h"
#include "platform/scene/World.h"
#include "platform/store/Store.h"
#include "platform/widgets/Button.h"
#include "platform/widgets/Text.h"
#include "support/GameTest.h"

namespace hm {
namespace {

/// A finger on a button.
struct Finger : Pressable {
    // A derived struct may name a protected member of its base. The pointer it gets belongs to the
    // class that declares Tap, so it can be called on a Button that is no Finger.
    static void Press(Button& button) { (button.*&Finger::Tap)(); }
};

/// The story's last stage in the shipped town: the twelve bombs, the radio and the ending that it starts.
class EndingTest : public GameTest {
protected:
    static Inventory& Carried() { return Get<Inventory>("Human"); }
    static int Bombs() { return Carried().Amount(FindAsset<ItemDefinition>("Magnetic Bomb")); }
    static bool Current(std::string_view title) {
        const auto& current = QuestInfoSystem::Instance()->CurrentQuestInfos();
        return std::ranges::any_of(current, [&](const QuestInfo& info) { return info.title == title; });
    }
    static CreateButtonsListener& PopUp() { return *CreateButtonsListener::Instance(); }
    static void PlantAll() {
        for (int spot = 1; spot <= 12; ++spot)
            Get<Interactable>(fmt::format("Laboratory bombs/Bomb {}", spot)).Interact(Object("Human"));
    }
    // Moves the player and lets 0.3 seconds pass, so that zones can notice the arrival before the
    // test goes on.
    void StandAt(Vec3 place) {
        Get<CharacterLocomotion>("Human").SetPosition(place);
        RunFor(0.3f);
    }
    /// Presses the fire button with the radio in hand.
    void KeyRadio() {
        // The held object needs time to appear after equipping, hence the wait before it is looked
        // up. A failed ASSERT returns only from this helper.
        Get<InventoryBridge>("Human").Equip(FindAsset<ItemDefinition>("Walkie"));
        RunFor(0.5f);
        const HeldItem* held = Get<InventoryBridge>("Human").ActiveHeldItem();
        ASSERT_TRUE(held && held->Object().Get<Walkie>());
        // The radio is keyed directly on the held object, so no input has to be simulated.
        held->Object().Get<Walkie>()->MagicAction(*held, true, true);
        RunFor(0.5f);
    }
    static int ChoicesShown() {
        int shown = 0;
        // Adds each child's active flag as 0 or 1, so inactive entries in the list do not count.
        for (const SceneObject* child : Object("Choice list").Children()) shown += child->IsActive();
        return shown;
    }
    static void Choose(std::string_view term) {
        Finger::Press(*Object(fmt::format("Choice list/{}", term)).Get<Button>());
    }
};

TEST_F(EndingTest, TwelveBombsShowTheSpotsAndTheLastPlantedGivesTheRadio) {
    Enter();
    // Eleven is one short of the twelve spots, and they must stay hidden.
    Carried().Add(FindAsset<ItemDefinition>("Magnetic Bomb"), 11);
    RunFor(0.5f);
    EXPECT_FALSE(Object("Laboratory bombs/Bomb 1").IsActive());
    // Now 13 are carried: enough to show the spots, with one to spare so that later amounts reveal
    // a bomb spent twice.
    Carried().Add(FindAsset<ItemDefinition>("Magnetic Bomb"), 2);
    RunFor(3);
    EXPECT_TRUE(Object("Laboratory bombs/Bomb 12").IsActive());
    EXPECT_TRUE(Current("Quest Info Back To Lab With Bomb"));

    for (int spot = 1; spot <= 11; ++spot)
        Get<Interactable>(fmt::format("Laboratory bombs/Bomb {}", spot)).Interact(Object("Human"));
    Get<Interactable>("Laboratory bombs/Bomb 1").Interact(Object("Human"));  // planted already
    // 13 less 11 is 2, so the second go at the first spot cost nothing.
    EXPECT_EQ(Bombs(), 2);
    SaveAndContinue();
    // After the load the one open spot still shows its outline and a finished one its bomb. What
    // follows the planting must not have begun with 11 of 12 done.
    EXPECT_TRUE(Object("Laboratory bombs/Bomb 12/Outline").IsActive());
    EXPECT_TRUE(Object("Laboratory bombs/Bomb 1/Planted").IsActive());
    EXPECT_FALSE(Object("After the planting").IsActive());

    Get<Interactable>("Laboratory bombs/Bomb 12").Interact(Object("Human"));
    RunFor(3);
    // The last spot takes one of the two, and the spare remains.
    EXPECT_EQ(Bombs(), 1);
    EXPECT_FALSE(Current("Quest Info Back To Lab With Bomb"));
    EXPECT_TRUE(Current("Quest Info Activate Bomb"));
    EXPECT_EQ(Carried().Amount(FindAsset<ItemDefinition>("Walkie")), 1);
    // A second load, now with all spots planted, must keep what the planting brought about.
    SaveAndContinue();
    EXPECT_TRUE(Object("After the planting").IsActive());
}

TEST_F(EndingTest, TheDestructionNoteStaysReadByWayOfTheMenu) {
    Enter();
    // Makes the note usable directly, without playing the story up to it.
    Get<Doc>("Laboratory destruction note").SetCanInteractBool(true);
    Get<Doc>("Laboratory destruction note").Interact(Object("Human"));
    RunFor(1);
    // Closing the note, not opening it, is what the saved flag below records; the quest is checked
    // three seconds later.
    Get<Doc>("Laboratory destruction note").CloseStart();
    RunFor(3);
    ASSERT_TRUE(Current("Quest Info Find Explosives"));
    SaveToMenuAndContinue();
    EXPECT_TRUE(Current("Quest Info Find Explosives"));
    // The second round trip starts from a loaded run, so it shows that loaded progress is written
    // out again and not lost on the next save.
    SaveToMenuAndContinue();
    EXPECT_TRUE(Current("Quest Info Find Explosives"));
    EXPECT_FALSE(Current("Quest Info Return To The Lab"));
    // Looks into the stored values themselves. The fallback is false, so a missing key fails the
    // check just as a false one does.
    const KeyedValues run = Provided<Store>()->Read(SaveManager::SaveDataFileName).values;
    EXPECT_EQ(run.LoadOr("destructionNotecloseStartEventWasInvoked", false), true);
}

TEST_F(EndingTest, TheRadioFiresOnlyOutsideTheZoneAndTheEndingEndsInTheMenu) {
    Enter();
    // What the run's figures are to show, over the loads on the way.
    Get<Health>("Verger").Damage(1000);
    // Raised twice for the figure of 2 gifts at the end.
    Statistics::onOpenGift.Raise();
    Statistics::onOpenGift.Raise();
    Carried().Add(FindAsset<ItemDefinition>("Magnetic Bomb"), 12);
    RunFor(3);
    PlantAll();
    RunFor(3);

    // This place is inside the zone where the radio must not open the choice; the later one at
    // height 8.2 is outside it.
    StandAt({56, 0.2f, 66});
    KeyRadio();
    EXPECT_FALSE(PopUp().IsOpen());
    SaveAndContinue();  // the zone is not saved: it knows again that the player is in it
    KeyRadio();
    EXPECT_FALSE(PopUp().IsOpen());

    StandAt({79, 8.2f, 1});
    KeyRadio();
    ASSERT_TRUE(PopUp().IsOpen());
    EXPECT_EQ(ChoicesShown(), 2);
    KeyRadio();  // while it is open
    // Keying again must not add a second pair of choices, which would make 4.
    EXPECT_EQ(ChoicesShown(), 2);
    Choose("Cancel");
    RunFor(0.5f);
    EXPECT_FALSE(PopUp().IsOpen());
    // Cancelling does not spend the radio: it can open the choice again.
    KeyRadio();
    ASSERT_TRUE(PopUp().IsOpen());

    // Walking back in with the choice still open: the bombs wait.
    StandAt({56, 0.2f, 66});
    // The place is checked when the choice is made, not only when the radio is keyed.
    Choose("Activate Explosive Device");
    RunFor(2);
    EXPECT_FALSE(Object("Ending screen").IsActive());

    // After the choice that had no effect, the radio still works from outside.
    StandAt({79, 8.2f, 1});
    KeyRadio();
    Choose("Activate Explosive Device");
    RunFor(1);
    EXPECT_TRUE(Object("Ending screen").IsActive());
    EXPECT_FALSE(Current("Quest Info Activate Bomb"));
    // 40 seconds after the choice the figures are still hidden, and 2 seconds later they are
    // shown.
    RunFor(39);
    EXPECT_FALSE(Object("Ending screen/Run figures").IsActive());
    RunFor(2);
    ASSERT_TRUE(Object("Ending screen/Run figures").IsActive());
    // The expression has to match the whole text. Hours and tens of minutes are fixed at zero, so
    // the run must show less than ten minutes, while the two counts are exact.
    EXPECT_THAT(Get<Text>("Ending screen/Run figures/Figures").Value(),
                testing::MatchesRegex(
                    "Time in Hollowmere: 00:0[0-9]:[0-5][0-9]\nSnowmen put to rest: 1\nGifts opened: 2"));

    Finger::Press(*Object("Back to the menu").Get<Button>());
    // Waits for the scene change in steps of 0.1 seconds, 10 seconds at the most, and stops as
    // soon as the menu is there.
    for (int step = 0; step < 100 && Scenes::Current() != "Menu"; ++step) RunFor(0.1f);
    EXPECT_EQ(Scenes::Current(), "Menu");
}

}  // namespace
}  // namespace hm
