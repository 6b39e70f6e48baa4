/*
 * Plays the ritual story in the whole town, from gathering ingredients to the return as a human,
 * and then tries its separate pieces: tomb, gate, fruit, apple and crow. Steps are driven by
 * calling the objects' own methods, followed by waits long enough for the blends and flights they
 * start. The order matters, since the book, the laid ingredients and the unlocked door come before
 * the star offers a choice. The save button serves throughout as the sign that a sequence is still
 * running. The crow's own tests use small text scenes instead of the town.
 */
#include <algorithm>

#include "game/Docs/Doc.h"
#include "game/QuestInfoSystem/QuestInfoSystem.h"
#include "game/player/bodies/SnowmanClothes.h"
#include "game/player/bodies/SwitchCharacter.h"
#include "game/player/health/MyCharacterHealth.h"
#include "game/ui/popup/CreateButtonsListener.h"
#include "game/world/doors/CrowbarSetPiece.h"
#include "game/world/doors/Door.h"
#include "game/world/laboratory/LaboratorySecurity.h"
#include "game/world/ritual/Crow.h"
#include "game/world/ritual/Pentagram.h"
#include "game/world/ritual/RottenFruit.h"
#include "platform/character/locomotion/CharacterLocomotion.h"
#include "platform/inventory/Inventory.h"
#include "platform/inventory/ItemPickup.h"
#include "platform/inventory/hand/InventoryBridge.h"
#include "platform/physics/Collider.h"
#include "platform/physics/RigidBody.h"
#include "platform/scene/Pool.h"
#include "platform/scene/Template.h"
#include "platform/widgets/Button.h"
#include "support/GameTest.h"
#include "support/ProfileTest.h"

namespace hm {
namespace {

using Characters = SwitchCharacter::Characters;

/// The story from the ritual book to the reverse ritual, as the town's data wires it.
class RitualTest : public GameTest {
protected:
    static bool Shows(std::string_view objective) {
        const auto& current = QuestInfoSystem::Instance()->CurrentQuestInfos();
        return std::ranges::any_of(current, [&](const QuestInfo& each) { return each.title == objective; });
    }
    static bool CanSave() { return Get<Button>("Save button").IsInteractable(); }
    static bool InControl(std::string_view body) { return Get<CharacterLocomotion>(body).IsControllable(); }
    static Pentagram& Star() { return Get<Pentagram>("Pentagram"); }

    // Opening and closing each get a second, so that what the note sets off has taken place before
    // the caller goes on.
    void Read(std::string_view note) {
        Get<Doc>(note).Interact(Object("Human"));
        RunFor(1);
        Get<Doc>(note).CloseStart();
        RunFor(1);
    }
    /// Does what the pop-up's first choice does.
    static void Choose(void (Pentagram::*ritual)() = &Pentagram::StartSwitchToSnowman) {
        // A failed ASSERT leaves only this function, so the calling test goes on without a ritual
        // and its later checks fail too.
        ASSERT_TRUE(CreateButtonsListener::Instance()->IsOpen());
        // The pop-up is cleared first and the ritual is called directly, so no button is pressed.
        CreateButtonsListener::Instance()->Clear();
        (Star().*ritual)();
    }
    /// Gathers the five, lays them and completes the ritual as the human.
    void BecomeTheSnowman() {
        for (const char* ingredient :
             {"Black Flower", "Crystal", "Philosopher's Stone", "Rotten Apple", "Snowman Blood"})
            Get<InventoryBridge>("Human").PickUp(Item(ingredient));
        Read("Ritual book");
        // One use lays one ingredient, so five uses are needed before the star can go further.
        for (int each = 0; each < 5; ++each) Star().Interact(Object("Human"));
        Get<Door>("Ritual house back door/Leaf").SetIsLocked(false);
        Star().Interact(Object("Human"));
        Choose();
        // The story test finds the character switched 10.5 seconds after the choice, so the switch
        // is done by now.
        RunFor(12.5f);
    }
};

TEST_F(RitualTest, TheStoryTurnsThePlayerIntoTheSnowmanAndBack) {
    Enter();
    // With nothing gathered and the book unread, the star must offer no choice.
    Star().Interact(Object("Human"));
    EXPECT_FALSE(CreateButtonsListener::Instance()->IsOpen());

    for (const char* ingredient :
         {"Black Flower", "Crystal", "Philosopher's Stone", "Rotten Apple", "Snowman Blood"})
        Get<InventoryBridge>("Human").PickUp(Item(ingredient));
    Read("Ritual book");
    RunFor(3);
    EXPECT_TRUE(Shows("Quest Info Ritual"));
    // The crystal is already carried, so there must be no objective to find it.
    EXPECT_FALSE(Shows("Quest Info Crystal"));
    for (int each = 0; each < 5; ++each) Star().Interact(Object("Human"));
    EXPECT_EQ(Carried("Human", "Crystal"), 0);
    EXPECT_TRUE(Object("Candles/Candle 5").IsActive());
    // The back door is still barred.
    Star().Interact(Object("Human"));
    EXPECT_FALSE(CreateButtonsListener::Instance()->IsOpen());

    Get<Door>("Ritual house back door/Leaf").SetIsLocked(false);
    Star().Interact(Object("Human"));
    // Control is taken as soon as the choice is on screen and is back a second after choosing,
    // while the save stays held until the ritual ends.
    EXPECT_FALSE(InControl("Human"));
    Choose();
    RunFor(1);
    EXPECT_TRUE(InControl("Human"));
    EXPECT_FALSE(CanSave());
    // Dying now would leave a dead body to come back to.
    Get<MyCharacterHealth>("Human").Damage(150);
    RunFor(9.5f);
    EXPECT_EQ(SwitchCharacter::CurrentCharacter(), Characters::Snowman);
    EXPECT_EQ(Get<MyCharacterHealth>("Human").HealthValue(), 100);
    EXPECT_FALSE(Get<Health>("Human").Invincible());
    RunFor(2.5f);
    EXPECT_TRUE(CanSave());
    EXPECT_TRUE(Shows("Quest Info Infiltrate The Lab"));
    EXPECT_FALSE(Shows("Quest Info Ritual"));

    // The gate refuses the default snowman and admits the professor.
    auto& gate = Get<LaboratorySecurity>("Laboratory gate");
    const Collider& snowman = *Object("Snowman body").Get<Collider>();
    // The collider is handed to the gate directly, so nobody has to walk in. Refused, the shutter
    // stands at about 0.1; admitted, it sinks below -2.6.
    gate.CheckEnter(snowman);
    RunFor(0.5f);
    EXPECT_TRUE(Object("Gate barrier").IsActive());
    EXPECT_NEAR(Object("Security shutter").LocalPosition().y, 0.1f, 0.01f);
    // Ends the first visit, so the gate checks the changed clothes as a new entry.
    gate.CheckExit();
    Get<SnowmanClothes>("Snowman body").ChangeClothes(ClothSnowman::Professor);
    gate.CheckEnter(snowman);
    RunFor(1);
    EXPECT_FALSE(Object("Gate barrier").IsActive());
    EXPECT_LT(Object("Security shutter").LocalPosition().y, -2.6f);

    Read("Laboratory journal");
    RunFor(2);
    EXPECT_TRUE(Shows("Quest Info Back To Human"));
    EXPECT_FALSE(Shows("Quest Info Infiltrate The Lab"));
    EXPECT_TRUE(Object("Magic pollen").IsActive());
    EXPECT_TRUE(Object("Crypt threshold").IsActive());

    // The gate saves nothing; the journal switches it off again.
    SaveAndContinue();
    EXPECT_EQ(SwitchCharacter::CurrentCharacter(), Characters::Snowman);
    EXPECT_FALSE(Object("Gate check").IsActive());
    EXPECT_FALSE(Object("Gate barrier").IsActive());
    EXPECT_TRUE(Object("Magic pollen").IsActive());
    EXPECT_TRUE(Object("Crypt threshold").IsActive());

    auto& crow = Get<Crow>("Crow");
    // The crow is put into the crypt before it flies, as the flight starts from that stage.
    crow.SetCrowInCrypt();
    crow.FlyingCryptStart();
    RunFor(9);
    EXPECT_FALSE(Object("Crow body").IsActive());
    crow.StartNewQuestFindNewRitualIngredient();
    RunFor(2);
    EXPECT_TRUE(Get<Door>("Cemetery gate").IsLocked());
    EXPECT_TRUE(Shows("Quest Info Find New Ritual Ingredient"));

    // The snowman grows and rots the fruit with the pollen, and lays it on the star.
    Get<InventoryBridge>("Snowman body").PickUp(Item("Magic Pollen"));
    RunFor(0.2f);
    auto& fruit = Get<RottenFruit>("Old tree fruit");
    ASSERT_TRUE(fruit.CanInteractBool);
    fruit.Interact(Object("Snowman body"));
    RunFor(4);
    fruit.Interact(Object("Snowman body"));
    // The two uses are a blend apart, because a use during a blend is ignored. Together they take
    // all the pollen, and the ripe fruit is released to physics.
    RunFor(4);
    EXPECT_EQ(Carried("Snowman body", "Magic Pollen"), 0);
    EXPECT_FALSE(Get<RigidBody>("Old tree fruit/Fruit").IsKinematic());
    Get<ItemPickup>("Old tree fruit/Fruit").GiveTo(Object("Snowman body"));
    RunFor(0.5f);
    EXPECT_EQ(Carried("Snowman body", "Rotten Fruit"), 1);
    EXPECT_FALSE(Shows("Quest Info Find New Ritual Ingredient"));

    Star().Interact(Object("Snowman body"));
    EXPECT_TRUE(Object("Offerings/Fruit").IsActive());
    // The first use laid the fruit; this second one brings up the choice.
    Star().Interact(Object("Snowman body"));
    Choose(&Pentagram::StartReverseRitual);
    RunFor(12.5f);
    EXPECT_EQ(SwitchCharacter::CurrentCharacter(), Characters::Human);
    EXPECT_LT(distance(Object("Human").Position(), Object("Return spot").Position()), 0.2f);
    EXPECT_TRUE(Shows("Quest Info Return To The Lab"));
    EXPECT_FALSE(Shows("Quest Info Back To Human"));
    EXPECT_FALSE(Star().CanInteractBool);
}

TEST_F(RitualTest, TheFreedCrystalIsNeitherLostNorOfferedAgainByALoad) {
    Enter();
    Get<InventoryBridge>("Human").PickUp(Item("Crowbar"));
    RunFor(1);
    // The crowbar has to be in hand before the set piece is started, and the pause above gives
    // time for that.
    ASSERT_EQ(Get<InventoryBridge>("Human").ActiveItem(), Item("Crowbar"));
    Get<CrowbarSetPiece>("Crystal tomb").MoveCrowbar();
    RunFor(3);
    EXPECT_TRUE(CanSave());
    EXPECT_TRUE(Object("Freed crystal").IsActive());
    // The first load comes while the crystal lies free and must not put it back in the stone. The
    // second comes after it was taken and must leave it in the inventory without laying out
    // another.
    SaveAndContinue();
    EXPECT_TRUE(Object("Freed crystal").IsActive());
    EXPECT_FALSE(Object("Crystal in stone").IsActive());

    Get<ItemPickup>("Freed crystal").GiveTo(Object("Human"));
    RunFor(0.5f);
    SaveAndContinue();
    EXPECT_EQ(Carried("Human", "Crystal"), 1);
    EXPECT_FALSE(Object("Freed crystal").IsActive());
    EXPECT_FALSE(Object("Crystal in stone").IsActive());
}

TEST_F(RitualTest, AGateThatIsSwitchedOffLowersItsRaisedShutter) {
    Enter();
    auto& gate = Get<LaboratorySecurity>("Laboratory gate");
    gate.CheckEnter(*Object("Human").Get<Collider>());
    RunFor(0.5f);
    ASSERT_NEAR(Object("Security shutter").LocalPosition().y, 0.1f, 0.01f);
    // The visitor has not left, so no exit check lowers the shutter; switching the gate off has to
    // do it.
    gate.DisableProtection();
    RunFor(1);
    EXPECT_LT(Object("Security shutter").LocalPosition().y, -2.6f);
    EXPECT_FALSE(Object("Gate barrier").IsActive());
}

TEST_F(RitualTest, ALoadInTheCryptStageKeepsItsTriggersAndHidesTheApple) {
    Enter();
    Get<Crow>("Crow").SetCrowInCrypt();
    RunFor(0.5f);
    SaveAndContinue();
    EXPECT_TRUE(Object("Crow takes off").IsActive());
    EXPECT_TRUE(Object("Empty slab").IsActive());
    EXPECT_FALSE(Object("Slab apple").IsActive());
    EXPECT_FALSE(Object("Slab candle").IsActive());
    // The loaded crow must sit on its place in the crypt and not where the scene first put it.
    EXPECT_LT(distance(Object("Crow body").Position(), Object("Crow ways/On the slab").Position()), 0.05f);
}

TEST_F(RitualTest, TheFruitIsBusyUntilItsBlendEnds) {
    Enter();
    BecomeTheSnowman();
    Get<InventoryBridge>("Snowman body").PickUp(Item("Magic Pollen"));
    RunFor(0.2f);
    auto& fruit = Get<RottenFruit>("Old tree fruit");
    fruit.Interact(Object("Snowman body"));
    // The story test allows 4 seconds for a blend, so 2 seconds falls in its middle.
    RunFor(2);
    // A second use in the blend neither rots the fruit early nor leaves the save button held.
    fruit.Interact(Object("Snowman body"));
    RunFor(4);
    EXPECT_TRUE(CanSave());
    // The pick-up brings two: the story uses both and ends with none, while here one use counted
    // and one is left. The fruit is full size but still hangs.
    EXPECT_EQ(Carried("Snowman body", "Magic Pollen"), 1);
    EXPECT_TRUE(Get<RigidBody>("Old tree fruit/Fruit").IsKinematic());
    EXPECT_NEAR(Object("Old tree fruit/Fruit").LocalScale().x, 1, 0.01f);
}

TEST_F(RitualTest, AnAppleTakenFromTheCryptStartsAfreshWhenItsObjectIsUsedAgain) {
    Enter();
    const Template apple = Template::Find("Apple pickup");
    const Vec3 slab = Object("Rotting damp").Position();
    SceneObject* lying = Pool::Take(apple, slab, kNoRotation);
    RunFor(12);
    Pool::Return(*lying);
    RunFor(0.1f);
    SceneObject* again = Pool::Take(apple, slab, kNoRotation);
    // The test means nothing unless the pool hands back the very object that has already lain
    // there for 12 seconds.
    ASSERT_EQ(again, lying);
    // If the first 12 seconds still counted, the apple would now be 22 seconds old and might have
    // gone.
    RunFor(10);
    EXPECT_TRUE(again->IsActive());
    // No save may fall between the apple's going and the rotten one's coming.
    for (int frame = 0; frame < 400 && again->IsActive(); ++frame) RunFor(0.05f);
    EXPECT_FALSE(again->IsActive());
    EXPECT_FALSE(CanSave());
    RunFor(0.3f);
    EXPECT_TRUE(CanSave());
    EXPECT_NE(Use<World>().FindObject("Rotten Apple pickup"), nullptr);
}

class CrowTest : public ProfileTest {};

TEST_F(CrowTest, WithoutCawsItCawsNothingAndStillFliesOff) {
    LoadScene(R"(
        scene Test:
          - {name: Crow, Crow: {uniqueKey: crow, crow: Body, audioSourceCrow: Body, minTimer: 0.1, maxTimer: 0.2,
                                waypointsInCrypt: [Away]}}
          - {name: Body, AudioSource: {}}
          - {name: Away, position: [0, 5, 5]}
    )");
    // With at most 0.2 seconds between caws, several fall due in this second although there is no
    // sound to choose from.
    RunFor(1);
    Get<Crow>("Crow").FlyingCryptStart();
    RunFor(9);
    EXPECT_FALSE(Object("Body").IsActive());
}

// Perch is the last point on the tree and so the place where a load must find the crow. It is
// turned and well away from Body's start, so a crow left at its start can't pass.
const std::string kCrow = R"(
scene Test:
  - {name: Save button, Button: {}}
  - {name: Saves, SaveManager: {m_SaveButton: Save button}}
  - name: Crow
    BoxCollider: {size: 2, trigger: true}
    Crow: {uniqueKey: crow, crow: Body, waypointsOnTree: [Bough, Perch], waypointsInCrypt: [Away]}
  - {name: Body, position: [0, 1, 0]}
  - {name: Bough, position: [2, 3, 0]}
  - {name: Perch, position: [4, 5, 0], rotation: [0, 90, 0]}
  - {name: Away, position: [0, 5, 9]}
)";

TEST_F(CrowTest, NoSaveFallsInItsFlightToTheTreeAndALoadFindsItOnTheTreeOrGone) {
    LoadScene(kCrow);
    Step();
    const auto canSave = [] { return Get<Button>("Save button").IsInteractable(); };
    ASSERT_TRUE(canSave());
    Get<Crow>("Crow").FlyingTreeStart();
    // The flight ends between 2.8 and 3.2 seconds, and the two checks stand on either side of that
    // moment.
    RunFor(2.8f);
    EXPECT_FALSE(canSave());
    RunFor(0.4f);
    EXPECT_TRUE(canSave());

    SaveAndContinue(kCrow);
    // The scene lists Body at the top level, yet it is found here under Crow, so by now it has
    // become the crow's child.
    EXPECT_LT(distance(Object("Crow/Body").Position(), Object("Perch").Position()), 0.01f);
    // The trigger stays off after the load, so walking in can't start the flight to the tree
    // again.
    EXPECT_FALSE(Get<Collider>("Crow").IsEnabled());

    Get<Crow>("Crow").FlyingCryptStart();
    RunFor(9);
    // Saved after the second flight, the crow must load as gone and not return to its perch.
    SaveAndContinue(kCrow);
    EXPECT_FALSE(Object("Crow/Body").IsActive());
}

}  // namespace
}  // namespace hm
