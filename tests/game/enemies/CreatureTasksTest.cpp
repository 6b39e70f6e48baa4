/*
 * Runs single behaviour tree tasks on one creature in a small world with real way-finding. Each
 * test hands its tree as text to the fixture, which builds the scene around it, and then lets time
 * run. Results show in the tree's variables and in the Witness journal, where a note proves that
 * the sequence got that far. Taking the journal empties it, so each check sees only what was noted
 * since the last.
 */
#include "backends/recast/RecastNavigation.h"
#include "game/enemies/noise/Signal.h"
#include "platform/behaviour/BehaviourTree.h"
#include "platform/widgets/Button.h"
#include "support/ProfileTest.h"
#include "support/Witness.h"

namespace hm {
namespace {

/// A floor with a way-finding mesh, and beside the tree's creature a mark at +x and another at +z.
class CreatureTasks : public ProfileTest {
protected:
    // The second argument is pasted into the creature's entry just before its closing brace, so it
    // must be a list of further components or children separated by commas. The tree must be named
    // T, and the variable Mark begins as East.
    void Load(const std::string& tree, const std::string& creature = "") {
        Provide<NavigationBackend>(std::make_unique<RecastNavigation>());
        AddData(tree);
        LoadScene(R"(
            scene Test:
              - {name: Area, NavigationArea: {reach: [25, 5, 25]}}
              - {name: Floor, position: [0, -0.5, 0], BoxCollider: {size: [50, 1, 50]}}
              - {name: East, position: [10, 0, 0]}
              - {name: North, position: [0, 0, 10]}
              - {name: Bell, position: [5, 0, 0], Signal: {}}
              - {name: Save button, Button: {}}
              - {name: Manager, SaveManager: {m_SaveButton: Save button}}
              - {name: Creature, Witness: {}, NavigationAgent: {}, BehaviourTree: {tree: T, variables: {Mark: East}}, )" +
                  creature + "}\n");
        // Throws away what loading has noted. The creature's start is noted later, with the first
        // steps of the test.
        Witness::TakeJournal();
    }

    static TreeVariables& Variables() { return Get<BehaviourTree>("Creature").Variables(); }
};

// Each signal also lets go of one hold on the save button.
TEST_F(CreatureTasks, AListenerHearsNothingBeforeANoiseAndStopsListeningWithItsTree) {
    Load(R"(
        tree T:
          variables: {Mark: object, Heard: false, Noise: [0, 0, 0]}
          root:
            Selector:
              do:
                - When: {if: [SignalListener: {sharedSignalPosition: $Noise}], do: [SetFlag: {name: $Heard}]}
                - Wait
    )");
    // Two holds for the two signals below, so the button is free at the end only if the second
    // signal still does its work after the listener is gone.
    SaveManager::SetStateSaveButton(false);
    SaveManager::SetStateSaveButton(false);
    // Lets the tree start and begin to listen before the bell rings.
    Step();
    EXPECT_FALSE(Variables().Get<bool>("Heard"));
    Get<Signal>("Bell").SignalAction();
    Step();
    EXPECT_TRUE(Variables().Get<bool>("Heard"));
    EXPECT_EQ(Variables().Get<Vec3>("Noise"), Vec3(5, 0, 0));
    Destroy(Object("Creature"));
    // Lets the destruction take effect, so the next signal meets a listener whose tree has gone.
    Step();
    Get<Signal>("Bell").SignalAction();
    Step();
    EXPECT_TRUE(Get<Button>("Save button").IsInteractable());
}

TEST_F(CreatureTasks, AWaitedTurnEndsWhenItHasTurnedAndKeepsFollowingItsVariable) {
    Load(R"(
        tree T:
          variables: {Mark: object}
          root:
            Repeat:
              do:
                - Sequence:
                    do:
                      - StartStopRotateTowards: {m_Target: $Mark}
                      - Call: {calls: [[., Witness.Note, turned]]}
                      - Wait: {seconds: 1}
    )",
         "RigidBody: {kinematic: true}, CharacterLocomotion: {walks: false}, RotateTowardsAbility: {speed: "
         "180}");
    // At 180 degrees a second the quarter turn to East takes half a second, so by now the turn is
    // noted and the tree is in its one-second wait.
    RunFor(0.8f);
    EXPECT_EQ(Witness::TakeJournal(), "Creature:start Creature:turned");
    EXPECT_NEAR(YawOf(Object("Creature").Forward()), 90, 0.5f);
    // The wait ends at about 1.5 seconds and the next round turns back to North by about 2. The
    // run stops at 2.3, before a third round, so exactly one more note is due.
    Variables().Set("Mark", Ref<SceneObject>(Object("North")));
    RunFor(1.5f);
    EXPECT_EQ(Witness::TakeJournal(), "Creature:turned");
    EXPECT_NEAR(YawOf(Object("Creature").Forward()), 0, 0.5f);
}

// One wolf far off is enough, though the other is near.
TEST_F(CreatureTasks, NothingToEvadeSucceedsAndAMissingTargetFails) {
    // No bear exists, so the first task has nothing to evade. The far wolf is 15 away, beyond the
    // evade distance of 10, which is enough for the second. Each Not turns a failure into success,
    // so done is noted only if all three tasks without a target fail and the path to Mark is
    // found.
    Load(R"(
        tree T:
          variables: {Mark: object, Nobody: object}
          root:
            Sequence:
              do:
                - EvadePredators: {tags: [Bear]}
                - EvadePredators: {tags: [Wolf], evadeDistance: 10}
                - Call: {calls: [[., Witness.Note, safe]]}
                - Not: {do: [MyFlee: {target: $Nobody}]}
                - Not: {do: [CalculatePath: {targetTransform: $Nobody}]}
                - Not: {do: [StartStopRotateTowards: {m_Target: $Nobody, m_TargetGameObject: $Nobody}]}
                - CalculatePath: {targetTransform: $Mark}
                - Call: {calls: [[., Witness.Note, done]]}
                - Wait
    )",
         "children: [{name: Near wolf, tag: Wolf, position: [5, 0, 0]}, {name: Far wolf, tag: Wolf, "
         "position: [15, 0, 0]}]");
    RunFor(0.5f);
    EXPECT_EQ(Witness::TakeJournal(), "Creature:start Creature:safe Creature:done");
}

}  // namespace
}  // namespace hm
