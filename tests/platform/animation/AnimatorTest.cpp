/*
 * Drives one puppet through a small state graph and checks its pose, its events and the state it
 * is in. Load() builds the clips, the graph and the scene and counts the beats raised on the
 * puppet's bus, while the clip's other event switches on the Flag object. The tests then set
 * triggers and parameters, let time run and compare the arm with values worked out from the keys.
 * The last test loads no puppet and reads the problems reported for faulty data.
 */
#include "platform/animation/Animator.h"

#include "support/EngineTest.h"

namespace hm {
namespace {

using testing::HasSubstr;

class AnimatorTest : public EngineTest {
protected:
    Animator& Load() {
        LoadScene(R"(
            animation Swing:
              moves: {Arm: {position: [[0, 0], [1, [2, 0, 0], Linear]]}}
              events: [[0, OnAnimatorBeat], [1, Ended]]
            animation Slow: {loop: true, length: 1, moves: {Arm: {scale: [[0, 2]]}}, events: [[1, OnAnimatorBeat]]}
            animation Fast: {loop: true, length: 0.5, moves: {Arm: {scale: [[0, 4]]}}, events: [[0.5, OnAnimatorBeat]]}
            animator Puppet:
              parameters: [Move, Pace]
              triggers: [Attack]
              states:
                - {name: Rest}
                - {name: Swing, clip: Swing}
                - {name: Walk, blendBy: Pace, blend: [{at: 1, clip: Slow}, {at: 2, clip: Fast}]}
              transitions:
                - {to: Swing, when: Attack, fade: 0}
                - {from: Swing, to: Rest, atEnd: true, fade: 0.5}
                - {from: Rest, to: Walk, when: [Move, Pace > 0.5], fade: 0}
                - {from: Walk, to: Rest, when: not Move}
            scene Test:
              - name: Puppet
                Animator: {graph: Puppet, events: {Ended: [[Flag, SetActive, true]]}}
                children: [{name: Arm, position: [1, 0, 0]}, {name: Flag, active: false}]
        )");
        Object("Puppet").Bus(BusEvent<>{"OnAnimatorBeat"}).Subscribe(listener, [this] { ++beats; });
        return Get<Animator>("Puppet");
    }

    Lifetime listener;
    int beats = 0;
};

// Keys are offsets from the arm's own place at x 1. Half way through the swing that gives 1 + 1 =
// 2, and at its end 1 + 2 = 3. A quarter second into the half-second fade the arm is midway
// between 3 and 1, at 2 again.
TEST_F(AnimatorTest, ATriggerPlaysAClipOnceWithItsEventsAndFadesBack) {
    Animator& animator = Load();
    animator.SetTrigger("Attack");
    RunFor(0.5f);
    EXPECT_NEAR(Object("Arm").LocalPosition().x, 2, 1e-3f);
    EXPECT_FALSE(Object("Flag").IsActive());
    RunFor(0.75f);
    EXPECT_TRUE(Object("Flag").IsActive());
    EXPECT_NEAR(Object("Arm").LocalPosition().x, 2, 0.2f) << "half way through the fade";
    RunFor(1);
    EXPECT_EQ(Object("Arm").LocalPosition().x, 1);
    EXPECT_EQ(animator.CurrentState(), "Rest");
    // The beat sits at time 0 of the clip, so this also shows that an event on the very first
    // moment is raised, and that the trigger was used up by one swing.
    EXPECT_EQ(beats, 1);
}

TEST_F(AnimatorTest, ABlendMixesPoseAndPaceAndLosesNoEventAtAnyFrameRate) {
    for (const float fps : {10.0f, 60.0f, 144.0f}) {
        Restart();
        frameSeconds = 1 / fps;
        // The fixture lives through all three rounds, so the count has to start again with each
        // new scene.
        beats = 0;
        Animator& animator = Load();
        animator.SetBool("Move", true);
        Step();
        // The transition needs Move and a Pace above 0.5 together, so Move alone leaves the puppet
        // at rest.
        EXPECT_EQ(animator.CurrentState(), "Rest");
        animator.SetFloat("Pace", 1.5f);
        // Pace 1.5 lies midway between the two clips, so a round lasts (1 + 0.5) / 2 = 0.75
        // seconds and the scale is (2 + 4) / 2 = 3. In 7.8 seconds 10.4 rounds pass. Ten beats
        // therefore mean one for each full round, although both clips carry the event.
        RunFor(7.8f);
        EXPECT_EQ(beats, 10) << fps;
        EXPECT_FLOAT_EQ(Object("Arm").LocalScale().y, 3);
    }
}

TEST_F(AnimatorTest, DisablingLeavesThePoseToOthers) {
    Animator& animator = Load();
    animator.Play("Swing");
    RunFor(0.5f);
    animator.SetEnabled(false);
    RunFor(1);
    EXPECT_NEAR(Object("Arm").LocalPosition().x, 2, 1e-3f);
    // Ended is due at one second, and the animator was disabled at half of that, so the event must
    // not come and the arm stays where it was.
    EXPECT_FALSE(Object("Flag").IsActive());
}

TEST_F(AnimatorTest, MistakesInDataAreNamed) {
    AddData(R"(
        animation Backwards: {length: 1, moves: {.: {position: [[1, 0], [0, 1]]}}}
        animator Broken:
          states: [{name: A, clip: {moves: {Tail: {rotation: [[1, 0]]}}}}]
          transitions: [{from: B, to: A, when: Angry}]
        scene Test: [{name: Cat, Animator: {graph: Broken}}]
    )");
    // Each of the four mistakes is reported once and nothing else is, in whatever order. The tail
    // is one because Cat, which uses the graph, has no child of that name.
    EXPECT_THAT(DataProblems(),
                testing::UnorderedElementsAre(HasSubstr("order of their times"), HasSubstr("no state 'B'"),
                                              HasSubstr("'Angry'"), HasSubstr("'Tail'")));
}

}  // namespace
}  // namespace hm
