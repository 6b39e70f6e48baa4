/*
 * Tests the services around a character's inventory with one body in a scene built from text:
 * delayed changes, dropping, crafting, pickups, screens and translated views. Each test begins
 * with a load that provides the store and the item data before the scene, whose objects refer to
 * those items by name. The body starts with 50 wood and one smoke, and the amounts expected later
 * are counted from there. Tests then call a service, press a key or raise an event, and read the
 * result from the inventory, the scene's objects or the texts shown.
 */
#include "backends/json/JsonStore.h"
#include "game/Save/SaveManager.h"
#include "game/player/inventory/DroppedObjectManager.h"
#include "game/player/inventory/InventoryHelper.h"
#include "game/player/inventory/MyDropAction.h"
#include "game/player/inventory/chest/ChestInteract.h"
#include "platform/character/CharacterEvents.h"
#include "platform/inventory/crafting/Crafter.h"
#include "platform/inventory/hand/InventoryBridge.h"
#include "platform/inventory/screens/DisplayPanelManager.h"
#include "platform/inventory/screens/views/ItemView.h"
#include "platform/widgets/Button.h"
#include "platform/widgets/Text.h"
#include "support/CharacterTest.h"

namespace hm {
namespace {

// Wood and Smoke share one drop action, but only Wood names something to appear when dropped. A
// lying pickup holds one wood unless a scene entry gives it another inventory.
constexpr const char* kItems = R"(
    language en: English
    terms Test:
      Key: {en: A key}
      Key_3: {en: Third key}
      NoItemSelected: {en: Nothing}
      NoDescription: {en: Plain}
    attribute DropPrefab: Template
    attribute HeldPrefab: Template
    attribute Teeth: Count
    category Equippable: {attributes: {HeldPrefab: Held}}
    category Stuff: {actions: [{MyDropAction: {m_DropOne: true, m_RemoveOnDrop: true}}]}
    item Key: {category: Equippable, attributes: {Teeth: 3}}
    item Wood: {category: Stuff, attributes: {DropPrefab: Lying}}
    item Smoke: {category: Stuff}
    recipe Keys: {ingredients: [Wood], output: [[Key, 2], Smoke]}
    template Held: {HeldItem: {}}
    template Lying:
      Inventory: {items: [Wood]}
      ItemPickup: {}
      DroppedObject: {}
      SphereCollider: {radius: 0.1}
)";

constexpr const char* kServices = R"(
  - {name: Save button, Button: {}}
  - {name: Services, SaveManager: {m_SaveButton: Save button}, GlobalCache: {equippableCategory: Equippable},
     InventoryHelper: {inventoryBridge: Body}, DroppedObjectManager: {}}
)";

// This is a piece of the body's own entry and not a whole one, hence the comma at its end.
constexpr const char* kBody = R"(
    PickupAbility: {message: "{0}"}, Inventory: {collections: [Bag, Equippable Slots], items: [[Wood, 50], Smoke]},
    InventoryBridge: {equippableCategory: Equippable},
    Crafter: {recipes: [Keys], processor: MySimpleCraftingProcessor}, )";

class InventoryServicesTest : public CharacterTest {
protected:
    void Load(const std::string& objects = "") {
        // Store and items come first, because the scene's objects look them up while they load.
        Provide(OpenStore(folder / "profile"));
        AddData(kItems);
        std::string body = kBody;
        // The piece goes into an entry written on one line, so its line breaks are taken out.
        std::erase(body, '\n');
        LoadBody(kServices + objects, body);
    }

    static const ItemDefinition* Item(std::string_view name) { return FindAsset<ItemDefinition>(name); }
    static Inventory& Bag() { return Get<Inventory>("Body"); }
    static SceneObject* Drop(std::string_view name) {
        // The cast holds only for items of the Stuff category, whose first action is the drop. It
        // must not be used for the key.
        auto& action = static_cast<MyDropAction&>(*Item(name)->Actions().front());
        action.Invoke(Bag().Find(Item(name)), &Object("Body"));
        // The action remembers the object it made, and gives null when nothing appeared.
        return action.PickUpGameObject();
    }
};

TEST_F(InventoryServicesTest, DelayedChangesHoldTheSaveButtonUntilTheLastHasHappened) {
    Load();
    RunFor(1);
    const Button& save = Get<Button>("Save button");
    ASSERT_TRUE(save.IsInteractable());
    // The removal is asked for first but falls due last, at 1 s against 0.5 s for the addition. No
    // key is carried yet, so the removal has to look for it when its time comes and not now.
    InventoryHelper::Instance()->Remove(Item("Key"), 0, 1, 1);
    InventoryHelper::Instance()->Add(Item("Key"), 1, 0.5f);
    RunFor(0.4f);
    EXPECT_FALSE(Bag().Has(Item("Key")));
    RunFor(0.2f);
    // At 0.6 s the key has been added and is in the hand, while the button still waits for the
    // removal.
    EXPECT_EQ(Get<InventoryBridge>("Body").ActiveItem(), Item("Key"));
    EXPECT_FALSE(save.IsInteractable());
    // This passes 1 s in all, when the removal has happened and nothing more is pending.
    RunFor(0.5f);
    EXPECT_FALSE(Bag().Has(Item("Key")));
    EXPECT_TRUE(save.IsInteractable());
}

TEST_F(InventoryServicesTest, DroppingRemovesJustWhatAppearsAndNeverPassesAWall) {
    // The wall's near face is at x = 0.4, which is the limit that no dropped thing may reach
    // below.
    Load("  - {name: Wall, position: [0.45, 2, 0], BoxCollider: {size: [0.1, 6, 8]}}");
    // Smoke has nothing to appear as, so it must stay in the bag even though the action is set to
    // remove what it drops.
    EXPECT_EQ(Drop("Smoke"), nullptr);
    EXPECT_TRUE(Bag().Has(Item("Smoke")));

    // Thirty drops in a row, from 49 left down to 20, test the landing place far better than one
    // would.
    for (int left = 49; left >= 20; --left) {
        SceneObject* dropped = Drop("Wood");
        ASSERT_NE(dropped, nullptr);
        EXPECT_EQ(Bag().Amount(Item("Wood")), left);
        EXPECT_EQ(dropped->Get<Inventory>()->Amount(Item("Wood")), 1);
        const Vec3 place = dropped->Position() - Feet();
        EXPECT_TRUE(place.x >= -1 && place.x < 0.4f && place.y >= 0 && place.y <= 2 &&
                    std::abs(place.z) <= 1);
        EXPECT_EQ(DroppedObjectManager::Instance()->DroppedObjects.size(), 1u);
        // Switching the thing off takes it out of the manager's list, so the next round counts one
        // again and not two.
        dropped->SetActive(false);
    }
}

TEST_F(InventoryServicesTest, CraftedEquippablesGoStraightIntoTheEquipment) {
    Load();
    // Three crafts of two keys give 6, all in the equipment. Their three smokes join the one
    // already carried, which makes 4 in the main collection.
    ASSERT_TRUE(Get<Crafter>("Body").Craft(*FindAsset<Recipe>("Keys"), Bag(), 3));
    EXPECT_EQ(Bag().Collection("Equippable Slots")->Amount(Item("Key")), 6);
    EXPECT_EQ(Bag().MainCollection().Amount(Item("Smoke")), 4);
}

TEST_F(InventoryServicesTest, ThePromptIsRenewedWhenTheAimPassesFromOnePickupToTheNext) {
    // The two lie in one line, a metre apart, and the far one holds smoke so that the amount
    // carried shows which was taken.
    Load(R"(
  - {name: Near, template: Lying, position: [0, 1.7, 1]}
  - {name: Far, template: Lying, Inventory: {items: [Smoke]}, position: [0, 1.7, 2]})");
    std::vector<bool> reports;
    // Declared after the list, this goes first at the end of the test, so the subscription tied to
    // it is over before the list is destroyed.
    const Lifetime listening;
    Object("Body").Bus(kOnAbilityMessageCanStart).Subscribe(listening, [&](Ability&, bool can) {
        reports.push_back(can);
    });
    Object("Near").SetActive(false);
    Step(3);
    // The old prompt must be withdrawn before the new one is offered. A single true would not show
    // that it was renewed.
    EXPECT_THAT(reports, testing::ElementsAre(false, true));
    Press("E");
    EXPECT_FALSE(Object("Far").IsActive());
    EXPECT_EQ(Bag().Amount(Item("Smoke")), 2);
}

TEST_F(InventoryServicesTest, APressTakesATwinThatTheAimPassesToInTheSameFrame) {
    Load(R"(
  - {name: Near, template: Lying, position: [0, 1.7, 1]}
  - {name: Far, template: Lying, position: [0, 1.7, 2]})");
    // No step comes between this and the key press, so the press has to work before the prompt has
    // had a frame of its own to pass on.
    Object("Near").SetActive(false);
    Press("E");
    EXPECT_FALSE(Object("Far").IsActive());
    // The wood in the twin is added to the 50 at the start.
    EXPECT_EQ(Bag().Amount(Item("Wood")), 51);
}

TEST_F(InventoryServicesTest, DeathClosesTheScreenAndAChestWithoutAMenuTakesNoControls) {
    Load(R"(
  - {name: Chest, ChestInteract: {}, Inventory: {}}
  - {name: Manager, DisplayPanelManager: {inventoryPanel: Screen}}
  - {name: Screen, active: false, DisplayPanel: {}})");
    // With no menu to show, the chest must give up before it takes the controls, or the player
    // would have no screen to close to get them back.
    Get<ChestInteract>("Chest").Interact(Object("Body"));
    EXPECT_EQ(Logged("Chest Menu is null."), 1);
    EXPECT_TRUE(Body().IsControllable());

    Get<DisplayPanelManager>("Manager").OpenInventory();
    EXPECT_FALSE(Body().IsControllable());
    Object("Body").Bus(kOnDeath).Raise({}, {}, nullptr);
    // Opening is tried again while the body is dead, so the screen must not only have closed but
    // also stay shut until the respawn.
    Get<DisplayPanelManager>("Manager").OpenInventory();
    EXPECT_FALSE(Object("Screen").IsActive());
    Object("Body").Bus(kOnRespawn).Raise();
    EXPECT_TRUE(Body().IsControllable());
}

TEST_F(InventoryServicesTest, ViewsTranslateWhatTheyShow) {
    Load(R"(
  - name: View
    ItemView: {}
    ItemDescriptionLocalization: {m_ItemNameText: Name, m_DescriptionText: Description}
    LocHelper: {textName: Caption, m_EmptyItemNameTextIsNull: true}
    LocalizeItemView: {m_Text: Mark, m_AttributeName: Teeth, m_KeyFormat: "{2} {1}", m_DefaultTextValue: NoItemSelected,
                       m_ReplaceWhiteSpaceWithUnderscores: true}
    Text: {}
    children: [{name: Name, Text: {}}, {name: Description, Text: {}}, {name: Caption, Text: {}}, {name: Mark, Text: {}}])");
    // Gathers the texts of the view and its children in a fixed order, so one list checks all the
    // translating parts at once.
    const auto shown = [](const ItemStack& stack) {
        Get<ItemView>("View").Show(stack);
        std::vector<std::string> texts;
        for (const Text* text : Object("View").GetAllInChildren<Text>()) texts.push_back(text->Value());
        return texts;
    };
    // The name and the 3 teeth form "Key 3", the space becomes an underscore, and the term Key_3
    // gives "Third key". No description is defined for the key, so the general one, "Plain", is
    // shown.
    EXPECT_THAT(shown({Item("Key"), 1}), testing::ElementsAre("Third key", "A key", "Plain", "A key", "1"));
    // An empty stack falls back on the term for no selection in two places and on blank text in
    // two others. The last text goes on from 1 to 2, so it does not show the stack's amount.
    EXPECT_THAT(shown({}), testing::ElementsAre("Nothing", "Nothing", "", "", "2"));
}

}  // namespace
}  // namespace hm
