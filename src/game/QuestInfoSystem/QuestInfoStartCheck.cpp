/*
 * Drops the opening objective on the fourth addition to the list or after 900 seconds of enabled
 * time, whichever comes first. Both paths end in one removal, and the saved `removed` flag then
 * stops the counting and the timer for good.
 */
#include "game/QuestInfoSystem/QuestInfoStartCheck.h"

#include "game/QuestInfoSystem/QuestInfoSystem.h"
#include "platform/core/Time.h"
#include "platform/scene/Type.h"

namespace hm {
namespace {

constexpr int kAdditionsUntilRemoval = 4;
constexpr float kSecondsUntilRemoval = 900;

}  // namespace

HM_COMPONENT(QuestInfoStartCheck);

void QuestInfoStartCheck::OnEnable() {
    BaseSaver::OnEnable();
    if (QuestInfoSystem* list = QuestInfoSystem::Instance()) {
        list->onAddQuestInfo.Subscribe(WhileEnabled(), [this](const std::string&) { CountAddition(); });
    }
}

void QuestInfoStartCheck::OnFrame() {
    if (removed) return;
    timer += Time::Delta();
    if (timer >= kSecondsUntilRemoval) RemoveOpeningObjective();
}

void QuestInfoStartCheck::ListSaved(const SavedValues& values) {
    values.Keep("removed", removed);
    values.Keep("questInfosCount", questInfosCount);
    values.Keep("timer", timer);
}

void QuestInfoStartCheck::CountAddition() {
    if (removed) return;
    // Capping at 3 before adding 1 keeps the result at 4 or less: a loaded count of 7 becomes 4
    // and still meets the equality test below.
    questInfosCount = std::min(questInfosCount, kAdditionsUntilRemoval - 1) + 1;
    if (questInfosCount == kAdditionsUntilRemoval) RemoveOpeningObjective();
}

void QuestInfoStartCheck::RemoveOpeningObjective() {
    QuestInfoSystem::RemoveFromCurrentQuestInfos("Quest Info Look Around");
    removed = true;
}

}  // namespace hm
