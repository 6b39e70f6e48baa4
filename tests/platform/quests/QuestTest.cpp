/*
 * Runs one scripted quest through a real scene: messages sent to a QuestGiver move it from node to
 * node, and the nodes' actions leave traces in a Witness count and in whether Prize is active.
 * Begin restarts the engine and loads the same scene again, so a state recorded before it can be
 * applied after it.
 */
#include "backends/json/JsonStore.h"
#include "platform/quests/QuestGiver.h"
#include "platform/quests/QuestSystem.h"
#include "support/EngineTest.h"
#include "support/Witness.h"

namespace hm {
namespace {

class Quests : public EngineTest {
protected:
    void Begin(bool suspended) {
        Restart();
        Provide(OpenStore(folder));
        LoadScene(R"(
            scene Test:
              - {name: System, QuestSystem: {}, ObjectStateSaver: {key: props, objects: [Prize]}}
              - {name: Stranger, QuestGiver: {}}
              - {name: Prize, active: false}
              - name: Giver
                Witness: {}
                QuestGiver:
                  quests:
                    - id: errand
                      nodes:
                        - {id: start, onTrue: [SceneEventQuestAction: {calls: [[., Witness.Add, 1]]}], next: [a]}
                        - id: a
                          when: [MessageQuestCondition: {message: A}]
                          onTrue: [SceneEventQuestAction: {calls: [[Prize, SetActive, true]]}]
                          next: [b]
                        - id: b
                          onActive: [SceneEventQuestAction: {calls: [[., Witness.Add, 10]]}]
                          when: [MessageQuestCondition: {message: B}, MessageQuestCondition: {message: C}]
                          ends: Successful
        )");
        // Comes before Step, so that a suspended quest has not run its start action when a saved
        // state is applied.
        QuestSystem::Instance()->SetSuspended(suspended);
        Step();
    }

    static QuestGiver& Giver() { return Get<QuestGiver>("Giver"); }
    static QuestState State() { return Giver().Quests()[0].State(); }
    // Start adds 1 and b adds 10, so 11 means that each ran exactly once.
    static int Actions() { return Get<Witness>("Giver").count; }
};

TEST_F(Quests, AdvanceOnlyOnTheirOwnGiversMessagesInOrder) {
    Begin(false);
    Giver().Send("B");
    Get<QuestGiver>("Stranger").Send("A");
    EXPECT_EQ(Actions(), 1);
    Giver().Send("A");
    // Node b needs both B and C. The B sent before b was active does not count, so C alone leaves
    // the quest active.
    Giver().Send("C");
    EXPECT_EQ(Actions(), 11);
    EXPECT_EQ(State(), QuestState::Active);
    Giver().Send("B");
    EXPECT_EQ(State(), QuestState::Successful);
}

TEST_F(Quests, ARestoredStateRunsNoActionAgainAndGoesOn) {
    Begin(false);
    Giver().Send("A");
    const std::string state = QuestSystem::Instance()->Record();
    Begin(true);
    // Half a record is refused with one logged error, and the whole one must still apply
    // afterwards.
    QuestSystem::Instance()->Apply(state.substr(0, state.size() / 2));
    EXPECT_EQ(Logged("quests is damaged"), 1);
    QuestSystem::Instance()->Apply(state);
    QuestSystem::Instance()->SetSuspended(false);
    // A fresh start would give 1, and entering b again 10.
    EXPECT_EQ(Actions(), 0);
    EXPECT_TRUE(Object("Prize").IsActive());
    Giver().Send("B");
    Giver().Send("C");
    EXPECT_EQ(State(), QuestState::Successful);
}

}  // namespace
}  // namespace hm
