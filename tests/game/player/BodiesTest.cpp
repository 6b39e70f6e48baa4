/*
 * Plays the game's own scene to check what belongs to each of the player's two bodies and what a
 * run keeps over a save and a load. A test enters the scene, changes the state through the same
 * components that play uses, and often saves and continues before it looks again. The human keeps
 * its own place, health and weapons while the snowman is in use, so several checks switch back to
 * see them unchanged. Other tests cover saving while dead, the loadout, healing and shield, and
 * the sound that goes with a found ingredient.
 */
#include "game/Save/SaveManager.h"
#include "game/player/bodies/SnowmanClothes.h"
#include "game/player/bodies/SwitchCharacter.h"
#include "game/player/health/MyCharacterHealth.h"
#include "game/player/weapons/WeaponManager.h"
#include "platform/audio/Audio.h"
#include "platform/behaviour/TreeVariables.h"
#include "platform/character/CharacterEvents.h"
#include "platform/character/camera/CameraController.h"
#include "platform/character/health/AttributeManager.h"
#include "platform/character/health/Respawner.h"
#include "platform/character/interaction/Interactable.h"
#include "platform/character/locomotion/CharacterLocomotion.h"
#include "platform/inventory/hand/InventoryBridge.h"
#include "platform/scene/Scenes.h"
#include "platform/store/Store.h"
#include "platform/widgets/Text.h"
#include "support/GameTest.h"

namespace hm {
namespace {

using Characters = SwitchCharacter::Characters;

class BodiesTest : public GameTest {
protected:
    static SwitchCharacter& Switch() { return Get<SwitchCharacter>("Pentagram"); }
    static MyCharacterHealth& Vitals() { return Get<MyCharacterHealth>("Human"); }

    /// Takes the first action that the inventory screen offers for an item of the human's.
    static void UseItem(std::string_view name) {
        // The stack is looked up afresh at each call, so repeated uses work on what the human
        // still carries.
        Item(name)->Actions().front()->Invoke(Get<Inventory>("Human").Find(Item(name)), &Object("Human"));
    }
};

TEST_F(BodiesTest, ARunSavedAsTheSnowmanGoesOnAsTheSnowman) {
    Enter();
    Vitals().Damage(40);
    Get<InventoryBridge>("Human").Equip(Item("Pistol"));
    const Vec3 humanPlace = Object("Human").Position();
    SceneObject& outfit = *Template::Find("Professor's outfit").Instantiate();
    // The human's attempt must leave the outfit lying there, since the snowman puts on this same
    // object below.
    outfit.Get<Interactable>()->Interact(Object("Human"));
    EXPECT_TRUE(outfit.IsActive());

    Switch().SwitchToSnowman();
    outfit.Get<Interactable>()->Interact(Object("Snowman body"));
    // Both things are offered to the snowman, but after the load only the pollen is in hand and no
    // crowbar is carried.
    Get<InventoryBridge>("Snowman body").PickUp(Item("Magic Pollen"));
    Get<InventoryBridge>("Snowman body").PickUp(Item("Crowbar"));
    // A metre between the bodies lets the checks after the load tell the snowman's saved place
    // from the human's.
    Get<CharacterLocomotion>("Snowman body").SetPosition(humanPlace + Vec3(1, 0, 0));
    RunFor(0.5f);
    SaveAndContinue();

    EXPECT_EQ(SwitchCharacter::CurrentCharacter(), Characters::Snowman);
    EXPECT_EQ(FindWithTag("Player"), &Object("Snowman body"));
    EXPECT_EQ(CameraController::Main()->Character(), &Object("Snowman body"));
    EXPECT_EQ(CameraController::Main()->CurrentPerspective(), CameraController::Perspective::ThirdPerson);
    EXPECT_LT(distance(Object("Snowman body").Position(), humanPlace + Vec3(1, 0, 0)), 0.1f);
    EXPECT_EQ(Get<SnowmanClothes>("Snowman body").CurrentClothes(), ClothSnowman::Professor);
    // The professor's clothes put a hat in place of the bucket, so the two must never show
    // together.
    EXPECT_TRUE(Object("Snowman body/Hat").IsActive());
    EXPECT_FALSE(Object("Snowman body/Bucket").IsActive());
    EXPECT_EQ(Get<InventoryBridge>("Snowman body").ActiveItem(), Item("Magic Pollen"));
    EXPECT_EQ(Carried("Snowman body", "Professors Clothes"), 1);
    EXPECT_EQ(Carried("Snowman body", "Crowbar"), 0);
    EXPECT_FALSE(Object("Weapon slots").IsActive());
    EXPECT_FALSE(Object("Fire button").IsActive());

    // The human comes back with its own state: 100 less the 40 lost before the switch gives 60,
    // the pistol is still loaded, and the snowman's pollen has not passed over.
    Switch().SwitchToHuman();
    RunFor(0.5f);
    EXPECT_LT(distance(Object("Human").Position(), humanPlace), 0.1f);
    EXPECT_EQ(Vitals().HealthValue(), 60);
    EXPECT_EQ(Carried("Human", "Magic Pollen"), 0);
    EXPECT_EQ(Get<Text>("Secondary slot/Loaded").Value(), "12");
    EXPECT_EQ(Get<Text>("Secondary slot/Carried").Value(), "36");
    EXPECT_TRUE(Object("Fire button").IsActive());
}

TEST_F(BodiesTest, ANewSceneAndAnUnknownStoredBodyBothGiveTheHuman) {
    Enter();
    Switch().SwitchToSnowman();
    // This flag is kept outside the scene's objects, so it would outlast a change of scene unless
    // something resets it.
    TreeGlobals().Set("PlayerCrouch", true);
    SaveManager::Instance()->Save();
    // The save has to be finished before the file is altered by hand, or it could write over the
    // 7.
    RunFor(10);
    ASSERT_TRUE(Provided<Store>()->File(SaveManager::SaveDataFileName).Save("bodiesCurrentCharacter", 7));

    ASSERT_TRUE(Scenes::LoadNow("Game"));
    // Checked before the scene is entered: the load alone must already have put back the human and
    // cleared the crouch.
    EXPECT_EQ(SwitchCharacter::CurrentCharacter(), Characters::Human);
    EXPECT_FALSE(TreeGlobals().Get<bool>("PlayerCrouch"));
    Enter();
    EXPECT_TRUE(Object("Human").IsActive());
    EXPECT_FALSE(Object("Snowman body").IsActive());
}

TEST_F(BodiesTest, TheDeadCannotSave) {
    Enter();
    Vitals().ImmediateDeath();
    SaveManager::Instance()->Save();
    // A save that is accepted makes the manager busy at once, as the last check shows, so not
    // being busy here means that the save never began.
    EXPECT_FALSE(SaveManager::Instance()->IsBusy());
    Get<Respawner>("Human").Respawn();
    SaveManager::Instance()->Save();
    EXPECT_TRUE(SaveManager::Instance()->IsBusy());
}

TEST_F(BodiesTest, ARunKeepsTheLoadoutThatItBeganWith) {
    StoredFile& settings = Provided<Store>()->Defaults();
    settings.Save("CurrentPrimaryWeapon", "Hunting Rifle");
    settings.Save("CurrentTacticalWeapon", "Icicle");
    Enter();
    // The test stored no secondary weapon, so entering the scene must have filled in this one.
    EXPECT_EQ(settings.LoadOr("CurrentSecondaryWeapon", std::string()), "Pistol");
    // The setting changes while the run is under way, and the continued run must still hold the
    // rifle it started with.
    settings.Save("CurrentPrimaryWeapon", "XM1014");
    SaveAndContinue();

    EXPECT_EQ(WeaponManager::Instance()->CurrentPrimaryWeapon(), "Hunting Rifle");
    EXPECT_EQ(WeaponManager::Instance()->CurrentTacticalWeapon(), "Icicle");
    EXPECT_EQ(Get<InventoryBridge>("Human").Equipment().Items().size(), 2u);
    EXPECT_EQ(Carried("Human", "Rifle Rounds"), 25);
}

TEST_F(BodiesTest, FirstAidAndArmorEachFillTheirOwnBarAndAreNotWasted) {
    Enter();
    // Health and shield report on the same bus, so this one list shows the order and size of both
    // kinds of gain.
    std::vector<float> healed;
    Object("Human").Bus(kOnHealthHeal).Subscribe(Object("Human"), [&](float amount) {
        healed.push_back(amount);
    });
    Get<Inventory>("Human").Add(Item("Small First Aid Kit"), 2);
    Get<Inventory>("Human").Add(Item("Body Armor"), 3);
    Vitals().Damage(10);
    // The first kit gives back the 10 lost. The second finds health full and must stay in the bag
    // without a report, which leaves one of the two.
    for (int i = 0; i < 2; ++i) UseItem("Small First Aid Kit");
    EXPECT_EQ(Vitals().ShieldAttribute()->Value(), 0);
    Template::Find("Armor plate").Instantiate()->Get<Interactable>()->Interact(Object("Human"));
    for (int i = 0; i < 3; ++i) UseItem("Body Armor");

    // After the kit's 10 come the plate's 50 and two armors of 100. Those three add up to 250 but
    // the shield stops at 200, so the last report gives the armor's full amount and not the 50
    // that still fitted. The third armor is kept.
    EXPECT_THAT(healed, testing::ElementsAre(10, 50, 100, 100));
    EXPECT_EQ(Vitals().ShieldAttribute()->Value(), 200);
    EXPECT_EQ(Carried("Human", "Small First Aid Kit"), 1);
    EXPECT_EQ(Carried("Human", "Body Armor"), 1);

    // The shield takes the first 200 and health the other 90, which leaves 10 and an empty shield
    // gauge that hides itself.
    Vitals().Damage(290);
    RunFor(1);
    EXPECT_FALSE(Object("Shield gauge").IsActive());
    EXPECT_NEAR(Object("Health gauge/Symbol").LocalScale().x, 0.7f, 0.04f);
    Get<Interactable>("Camp tea").Interact(Object("Human"));
    RunFor(1.2f);
    // From 10 left to a figure of 40, the tea has given 30, enough for the symbol to return to its
    // full size.
    EXPECT_EQ(Get<Text>("Health gauge/Figure").Value(), "40");
    EXPECT_EQ(Object("Health gauge/Symbol").LocalScale().x, 1);
}

TEST_F(BodiesTest, AnIngredientDarkensTheScreenOnceInARun) {
    const auto omens = [] { return Use<Audio>().TimesPlayed(*FindAsset<AudioClip>("RitualIngredient")); };
    Enter();
    // A run saved before any ingredient was found still has every omen to come.
    SaveAndContinue();
    // Two of the same ingredient are added, yet the sound may play only for the first.
    for (int i = 0; i < 2; ++i) Get<Inventory>("Human").Add(Item("Crystal"));
    EXPECT_EQ(omens(), 1);
    SaveAndContinue();
    for (const char* name : {"Crystal", "Black Flower"}) Get<Inventory>("Human").Add(Item(name));
    EXPECT_EQ(omens(), 1);
}

}  // namespace
}  // namespace hm
