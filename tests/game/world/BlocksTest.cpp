/*
 * Moves bodies through triggers, draws a random child and strikes objects, to check the blocks
 * that scenes are built from. Scene events write notes to a Witness, whose journal gives the order
 * in which they came. Begin sets up Bullet physics and a scene; Walk moves a body and returns the
 * new notes; SaveAndRestart leaves a save for the next Begin to find.
 */
#include "backends/bullet/BulletPhysics.h"
#include "platform/character/health/Damage.h"
#include "platform/character/health/Health.h"
#include "platform/character/locomotion/PlayerInput.h"
#include "platform/core/Random.h"
#include "platform/inventory/hand/HeldItem.h"
#include "platform/inventory/hand/InventoryBridge.h"
#include "support/ProfileTest.h"
#include "support/Witness.h"

namespace hm {
namespace {

class Blocks : public ProfileTest {
protected:
    // `objects` is joined straight onto the scene's list, so it must start with a line break and
    // keep the same indentation. The two bodies wait at z 50 and 60, clear of triggers near the
    // origin.
    void Begin(const std::string& objects) {
        Provide(MakeBulletPhysics());
        LoadScene(R"(
            scene Test:
              - {name: Manager, SaveManager: {}}
              - {name: W, Witness: {}}
              - {name: Body, position: [0, 0, 50], RigidBody: {kinematic: true}, BoxCollider: {size: 0.2}, PlayerInput: {}}
              - {name: Snowman, position: [0, 0, 60], RigidBody: {kinematic: true}, BoxCollider: {size: 0.2}})" +
                  objects);
        Step();
        FinishPass();
        // Empties the journal, so notes made while the scene starts do not count as part of a
        // test.
        Witness::TakeJournal();
    }

    /// What was heard while `mover` went to each x in turn.
    std::string Walk(std::string_view mover, std::initializer_list<float> places) {
        for (const float x : places) {
            Object(mover).SetPosition({x, 0, 0});
            Step(3);
        }
        return Witness::TakeJournal();
    }

    // Loads no scene itself; a Begin has to follow, which also provides the physics again.
    void SaveAndRestart() {
        SaveManager::Instance()->Save();
        FinishPass();
        RestartOn();
    }
};

TEST_F(Blocks, AOnceTriggerIsSpentByThePlayersFirstExitAlsoAfterALoad) {
    const std::string trigger = R"(
              - BoxCollider: {size: 2, trigger: true}
                OnTriggerEvent:
                  {uniqueKey: t, once: true, checkPlayerInput: true,
                   onTriggerEnterEvent: [[W, Witness.Note, in]], onTriggerExitEvent: [[W, Witness.Note, out]]})";
    Begin(trigger);
    // The snowman has no PlayerInput, so its visit makes no note and must not spend the trigger.
    EXPECT_EQ(Walk("Snowman", {0, 9}), "");
    // The trigger reaches 1 m from the origin, so 0 is inside and 5 outside. The second visit is
    // silent because the first exit spent it.
    EXPECT_EQ(Walk("Body", {0, 5, 0, 5}), "W:in W:out");
    SaveAndRestart();
    Begin(trigger);
    EXPECT_EQ(Walk("Body", {0, 5}), "");
}

TEST_F(Blocks, ATriggerSystemCountsOverlapsTeleportsAndBodiesThatAreSwitchedOff) {
    Begin(R"(
              - OnTriggerSystem: {onTriggerEnterEvent: [[W, Witness.Note, in]], onTriggerExitEvent: [[W, Witness.Note, out]]}
                children:
                  - {BoxCollider: {size: 2, trigger: true}, OnTriggerSystemChild: {}}
                  - {position: [1.5, 0, 0], BoxCollider: {size: 2, trigger: true}, OnTriggerSystemChild: {}})");
    // The triggers cover x -1 to 1 and 0.5 to 2.5. The overlaps go 1, 2, 1, 2, 0, 1, and notes are
    // made just where the count leaves 0 or returns to it.
    EXPECT_EQ(Walk("Body", {0, 0.75f, 2, 0.75f, 30, 0}), "W:in W:out W:in");
    Object("Body").SetActive(false);
    // Gives the exit of the switched-off body time to be noticed. Back on at x 0 it enters again,
    // then leaves for 9.
    Step(3);
    Object("Body").SetActive(true);
    EXPECT_EQ(Walk("Body", {0, 9}), "W:out W:in W:out");
}

// A body that becomes the player's while inside leaves without having been counted in.
TEST_F(Blocks, ATriggerSystemNeverCountsBelowNothing) {
    Begin(R"(
              - OnTriggerSystem: {onTriggerEnterEvent: [[W, Witness.Note, in]], onTriggerExitEvent: [[W, Witness.Note, out]]}
                children: [{BoxCollider: {size: 2, trigger: true}, OnTriggerSystemChild: {}}])");
    EXPECT_EQ(Walk("Snowman", {0}), "");
    Object("Snowman").Add<PlayerInput>();
    EXPECT_EQ(Walk("Snowman", {9}), "");
    // Had the snowman's exit taken the count to -1, this entry would bring it to 0 and make no
    // note.
    EXPECT_EQ(Walk("Body", {0, 9}), "W:in W:out");
}

TEST_F(Blocks, ARandomActivatorKeepsOneChildAndALoadKeepsTheSame) {
    const std::string activator = R"(
              - {name: Choice, RandomActivator: {uniqueKey: r}, children: [{name: A}, {name: B}, {name: C}, {name: D}]})";
    Begin(activator);
    ASSERT_EQ(Object("Choice").Children().size(), 1u);
    const std::string kept = Object("Choice").Children()[0]->Name();
    SaveAndRestart();
    // New seeds would give a new draw the chance to differ. An even draw among four would match
    // the kept child all three times in 1 of 64 cases.
    for (const int seed : {2, 3, 4}) {
        Random::Seed(seed);
        Begin(activator);
        ASSERT_EQ(Object("Choice").Children().size(), 1u);
        EXPECT_EQ(Object("Choice").Children()[0]->Name(), kept);
        // No save is made in this loop, so all rounds start from the one made above.
        RestartOn();
    }
}

TEST_F(Blocks, AnObjectHealthYieldsOnlyToItsWeapons) {
    LoadScene(R"(
        attribute HeldPrefab: Template
        category Held: {}
        item Axe: {category: Held, attributes: {HeldPrefab: Axe}}
        item Stick: {category: Held, attributes: {HeldPrefab: Stick}}
        template Axe: {HeldItem: {}}
        template Stick: {HeldItem: {}}
        scene Test:
          - {name: Body, Inventory: {}, InventoryBridge: {equippableCategory: Held}}
          - {name: Any, AttributeManager: {attributes: [{name: Health}]}, ObjectHealth: {}}
          - {name: Crate, AttributeManager: {attributes: [{name: Health}]}, ObjectHealth: {takeDamageOnlyThisWeapons: [Axe]}}
    )");
    auto& hand = Get<InventoryBridge>("Body");
    // Both items must be picked up first, so that FindHeldItem can give the object that a blow
    // names as its originator.
    for (const char* item : {"Axe", "Stick"}) hand.PickUp(FindAsset<ItemDefinition>(item));
    Step();
    // Returns the health that a blow of 10 costs. An empty weapon name gives a blow without an
    // originator.
    const auto blow = [&](std::string_view target, std::string_view weapon) {
        const HeldItem* held =
            weapon.empty() ? nullptr : hand.FindHeldItem(FindAsset<ItemDefinition>(weapon));
        auto& health = Get<Health>(target);
        const float before = health.HealthValue();
        health.Damage(DamageData{.amount = 10, .originator = held ? &held->Object() : nullptr});
        return before - health.HealthValue();
    };
    EXPECT_EQ(blow("Crate", "Stick"), 0);
    EXPECT_EQ(blow("Crate", ""), 0);  // a blast, or a snowman's blow
    // Crate lists Axe alone, so it refuses other weapons and blows without one; Any has no list
    // and takes the full 10 each time.
    EXPECT_EQ(blow("Crate", "Axe"), 10);
    EXPECT_EQ(blow("Any", "Stick"), 10);
    EXPECT_EQ(blow("Any", ""), 10);
}

}  // namespace
}  // namespace hm
