/*
 * Runs small behaviour trees written as data and checks the order in which their branches act. The
 * tree calls a Witness, which writes a journal, and the test changes variables between runs and
 * compares the entries added since the last look. The second test reads the problems reported for
 * a faulty tree.
 */
#include "platform/behaviour/BehaviourTree.h"

#include "support/EngineTest.h"
#include "support/Witness.h"

namespace hm {
namespace {

using Trees = EngineTest;

TEST_F(Trees, AnEarlierBranchInterruptsALaterOneAndRunsWhileItsConditionHolds) {
    LoadScene(R"(
        tree T:
          variables: {Pause: 1}
          globals: {Alarm: false}
          root:
            Selector:
              do:
                - When:
                    if: [Flag: {name: $Alarm}]
                    while: [Flag: {name: $Alarm}]
                    do: [Call: {calls: [[., Witness.Note, alarm]]}, Wait: {seconds: 100}]
                - Sequence:
                    do:
                      - Call: {calls: [[., Witness.Note, calm]]}
                      - Wait: {seconds: $Pause}
                      - Call: {calls: [[., Witness.Note, rested], [., BehaviourTree.SetEnabled, false]]}
                      - Wait
        scene Test: [{name: A, Witness: {}, BehaviourTree: {tree: T}}]
    )");
    auto& tree = Get<BehaviourTree>("A");
    // Overrides the declared pause of 1 for this tree. After 1.5 seconds "rested" must therefore
    // still be absent.
    tree.Variables().Set("Pause", 2.0f);
    RunFor(1.5f);
    EXPECT_EQ(Witness::TakeJournal(), "A:create A:enable A:start A:calm");
    TreeGlobals().Set("Alarm", true);
    RunFor(5);
    EXPECT_EQ(Witness::TakeJournal(), "A:alarm");
    // Ends the alarm branch long before its wait of 100 seconds is over. The later branch then
    // starts from its beginning, so "calm" is noted again before "rested".
    TreeGlobals().Set("Alarm", false);
    RunFor(10);
    EXPECT_EQ(Witness::TakeJournal(), "A:calm A:rested");
    // The tree disabled itself after "rested". Enabled again, it begins at the root instead of
    // going on to the last wait.
    tree.SetEnabled(true);
    Step();
    EXPECT_EQ(Witness::TakeJournal(), "A:calm");
}

TEST_F(Trees, UndeclaredAndMistypedVariablesAreMistakes) {
    AddData(R"(
        tree T:
          variables: {Speed: 1}
          root: {Sequence: {do: [Flag: {name: $Speed}, Wait: {seconds: $Sped}, Dance]}}
        scene Test: [BehaviourTree: {tree: T}]
    )");
    using testing::HasSubstr;
    EXPECT_THAT(DataProblems(), testing::ElementsAre(HasSubstr("this field's type"), HasSubstr("$Sped"),
                                                     HasSubstr("Dance: unknown type")));
}

}  // namespace
}  // namespace hm
