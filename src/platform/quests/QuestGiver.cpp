/*
 * Starts waiting quests on request and passes messages to the quest system with itself as sender,
 * which lets conditions tell givers apart; without a quest system a message is dropped.
 */
#include "platform/quests/QuestGiver.h"

#include "platform/quests/QuestSystem.h"
#include "platform/scene/Type.h"

namespace hm {

void QuestGiver::Describe(Type<QuestGiver>& type) {
    type.Field("quests", &QuestGiver::quests)
        .Operation("StartQuests", &QuestGiver::StartQuests)
        .Operation("Send", &QuestGiver::Send);
}

HM_COMPONENT(QuestGiver);

void QuestGiver::StartQuests() {
    for (Quest& quest : quests) {
        if (quest.State() == QuestState::WaitingToStart) quest.SetState(QuestState::Active);
    }
}

void QuestGiver::Send(const std::string& message) {
    if (QuestSystem* system = QuestSystem::Instance()) system->onMessage.Raise({this, message});
}

}  // namespace hm
