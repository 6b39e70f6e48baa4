/*
 * Plays a locked door and a crowbar set piece against a character who carries two keys and two
 * bars. Each test puts items in the hand, acts on the door or the hook, and then looks at the
 * amounts carried, the lock, the door and the save button. The save button shows whether saving is
 * held back while a key or the crowbar is at work. The journal tells a refusal from an unlocking.
 */
#include "backends/json/JsonStore.h"
#include "game/world/doors/CrowbarSetPiece.h"
#include "game/world/doors/Door.h"
#include "platform/inventory/hand/InventoryBridge.h"
#include "platform/widgets/Button.h"
#include "support/CharacterTest.h"
#include "support/Witness.h"

namespace hm {
namespace {

class DoorLockTest : public CharacterTest {
protected:
    // The data goes in before the body is loaded, because the scene names its items, category and
    // animator.
    DoorLockTest() {
        Provide(OpenStore(folder / "profile"));
        AddData(R"(
            attribute DropPrefab: Template
            attribute HeldPrefab: Template
            category Equippable: {attributes: {HeldPrefab: Held}}
            category Key: {parents: [Equippable]}
            category Tool: {parents: [Equippable]}
            item Right Key: {category: Key, attributes: {DropPrefab: Lying}}
            item Wrong Key: {category: Key, attributes: {DropPrefab: Lying}}
            item Bar: {category: Tool, attributes: {DropPrefab: Lying}}
            template Held: {HeldItem: {}}
            template Lying: {Inventory: {}, ItemPickup: {}, DroppedObject: {}, SphereCollider: {radius: 0.05}}
            animator Prising: {states: [{name: Waiting}, {name: OpenDoorHook}]}
        )");
        LoadBody(
            R"(
          - {name: Save button, Button: {}}
          - {name: Services, SaveManager: {m_SaveButton: Save button}, GlobalCache: {equippableCategory: Equippable}}
          - {name: W, Witness: {}}
          - name: Door
            position: [0, 0, 3]
            Door:
              uniqueKey: door
              isLocked: true
              useKeyObject: true
              itemKeyID: Right Key
              lockPosition: Keyhole
              lockedEvent: [[W, Witness.Note, refused]]
              unlockEndEvent: [[W, Witness.Note, unlocked]]
            children: [{name: Keyhole, position: [1, 1, 0]}]
          - {name: Hook, OpenDoorHook: {door: Door, crowbarEndPosition: Place}, Animator: {graph: Prising}}
          - {name: Place, position: [0, 1, 2.8]}
        )",
            "tag: Player, InventoryBridge: {equippableCategory: Equippable}, "
            "Inventory: {collections: [Bag, Equippable Slots], items: [Right Key, Wrong Key, [Bar, 2]]},");
        // Clears the notes of the loading, so that the tests can compare the whole journal.
        Witness::TakeJournal();
    }

    static Door& TheDoor() { return Get<Door>("Door"); }
    static InventoryBridge& Hand() { return Get<InventoryBridge>("Body"); }
    static int Carried(std::string_view item) {
        return Hand().Inventory().Amount(FindAsset<ItemDefinition>(item));
    }
    static bool CanSave() { return Get<Button>("Save button").IsInteractable(); }

    // Equipping takes time, hence the second of running before the check. A failed ASSERT leaves
    // only this helper, and the test that called it goes on.
    void Hold(std::string_view item) {
        Hand().Equip(FindAsset<ItemDefinition>(item));
        RunFor(1);
        ASSERT_EQ(Hand().ActiveItem(), FindAsset<ItemDefinition>(item));
    }
};

TEST_F(DoorLockTest, OnlyItsKeyOpensItAndTheSaveWaitsUntilTheKeyHasTurned) {
    // Nothing has been put in the hand yet. The right key is among the things carried, but
    // carrying it is not enough to open the door.
    TheDoor().Interact(Object("Body"));
    RunFor(0.6f);
    Hold("Wrong Key");
    TheDoor().Interact(Object("Body"));
    RunFor(0.6f);
    // A refused key is not used up, and the door stays usable for another try.
    EXPECT_EQ(Carried("Wrong Key"), 1);
    EXPECT_TRUE(TheDoor().IsLocked() && TheDoor().CanInteractBool);
    EXPECT_EQ(Witness::TakeJournal(), "W:refused W:refused");

    Hold("Right Key");
    TheDoor().Interact(Object("Body"));
    // The key is gone and the lock is off as soon as the interaction returns; the opening and the
    // release of the save come later.
    EXPECT_EQ(Carried("Right Key"), 0);
    EXPECT_FALSE(TheDoor().IsLocked());
    // At 1.9 seconds saving is still held back and the door still shut; at 2.6 seconds both have
    // changed.
    RunFor(1.9f);
    EXPECT_FALSE(CanSave() || TheDoor().DoorIsOpen());
    RunFor(0.7f);
    EXPECT_TRUE(CanSave() && TheDoor().DoorIsOpen() && TheDoor().CanInteractBool);
    EXPECT_EQ(Witness::TakeJournal(), "W:unlocked");
}

TEST_F(DoorLockTest, AKeyLeavesADoorThatASnowmanHadOpenedUsable) {
    // This call goes past the lock and leaves it on, so the door is now open and locked at once,
    // and the key meets it in that state.
    TheDoor().OpenDoorStart();
    RunFor(1);
    ASSERT_TRUE(TheDoor().IsLocked());
    Hold("Right Key");
    TheDoor().Interact(Object("Body"));
    RunFor(3);
    EXPECT_TRUE(TheDoor().DoorIsOpen() && TheDoor().CanInteractBool && CanSave());
}

TEST_F(DoorLockTest, TheCrowbarIsTakenOnceAndOnlyFromAFullHand) {
    auto& hook = Get<CrowbarSetPiece>("Hook");
    // With nothing put in the hand the call must not start the set piece, or saving would be held
    // back with no crowbar to finish it.
    hook.MoveCrowbar();
    EXPECT_TRUE(CanSave());

    Hold("Bar");
    hook.MoveCrowbar();
    // Two bars were carried and one is taken. Saving is now held back until the set piece ends.
    EXPECT_EQ(Carried("Bar"), 1);
    EXPECT_FALSE(CanSave());
    RunFor(1);
    Hold("Bar");
    // The second bar is in the hand, yet the amount stays 1, since the hook already has its
    // crowbar.
    hook.MoveCrowbar();
    EXPECT_EQ(Carried("Bar"), 1);

    hook.OpenEnd();
    // The end and a repeated drop leave saving possible and the door unlocked, but the door does
    // not swing open by itself.
    hook.DropCrowbarPrefab();
    hook.DropCrowbarPrefab();
    EXPECT_TRUE(CanSave());
    EXPECT_FALSE(TheDoor().IsLocked());
    EXPECT_FALSE(TheDoor().DoorIsOpen());
}

}  // namespace
}  // namespace hm
