/*
 * Connects conditions to their node and registers a message condition and a scene event action. A
 * message travels from QuestGiver::Send through the system's event to the condition's handler,
 * then by SetTrue to the node's Check.
 */
#include "platform/quests/QuestSteps.h"

#include "platform/quests/QuestGiver.h"
#include "platform/quests/QuestSystem.h"
#include "platform/scene/SceneEvent.h"

namespace hm {

Quest& QuestCondition::OwnQuest() const {
    return node->OwnQuest();
}

void QuestCondition::SetTrue() {
    // Keeps `met` from being set early: a message heard before the node is active does not count
    // later.
    if (!node->IsChecking()) return;
    met = true;
    node->Check();
}

namespace {

/// Met when the quest's own giver sends `message`.
class MessageQuestCondition final : public QuestCondition {
public:
    static void Describe(Fields<MessageQuestCondition>& fields) {
        fields.Field("message", &MessageQuestCondition::message);
    }

    std::string Label() const override { return "Message: " + message; }

private:
    void OnAttach() override {
        QuestSystem::Instance()->onMessage.Subscribe(*this, [this](const QuestMessage& heard) {
            // The same text from another giver is ignored, so two givers can use equal messages.
            if (heard.message == message && heard.sender == &OwnQuest().Giver()) SetTrue();
        });
    }

    std::string message;
};

/// Fires a scene event, whose references are seen from the giver's object.
class SceneEventQuestAction final : public QuestAction {
public:
    static void Describe(Fields<SceneEventQuestAction>& fields) {
        fields.Field("calls", &SceneEventQuestAction::calls);
    }

    std::string Label() const override { return "Scene event"; }
    void Execute(Quest&) override { calls.Fire(); }

private:
    SceneEvent calls;
};

HM_VARIANT(QuestCondition, MessageQuestCondition);
HM_VARIANT(QuestAction, SceneEventQuestAction);

}  // namespace
}  // namespace hm
