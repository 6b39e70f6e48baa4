/*
 * Passes requests from scene events on to the objective list, with the title and delay set on the
 * component. Adding and removing have separate flags, and these are saved, so a single-use
 * operation stays used up after a load.
 */
#include "game/QuestInfoSystem/QuestInfoHelper.h"

#include "game/QuestInfoSystem/QuestInfoSystem.h"
#include "platform/localisation/Localisation.h"
#include "platform/scene/Type.h"

namespace hm {

HM_COMPONENT(QuestInfoHelper);

void QuestInfoHelper::Describe(Type<QuestInfoHelper>& type) {
    type.Base<BaseSaver>()
        .Field("title", &QuestInfoHelper::title, IsTerm)
        .Field("delay", &QuestInfoHelper::delay, NotNegative)
        .Field("once", &QuestInfoHelper::once)
        .Operation("AddNewQuestInfo", &QuestInfoHelper::AddNewQuestInfo)
        .Operation("RemoveQuestInfo", &QuestInfoHelper::RemoveQuestInfo);
}

void QuestInfoHelper::AddNewQuestInfo() {
    // The exchange marks the operation as used even while `once` is false, so switching `once` on
    // later blocks the next call.
    if (std::exchange(onceAddCheck, true) && once) return;
    QuestInfoSystem::AddToCurrentQuestInfos(title, delay);
}

void QuestInfoHelper::RemoveQuestInfo() {
    if (std::exchange(onceRemoveCheck, true) && once) return;
    QuestInfoSystem::RemoveFromCurrentQuestInfos(title, delay);
}

void QuestInfoHelper::ListSaved(const SavedValues& values) {
    values.Keep("once", once);
    values.Keep("onceAddCheck", onceAddCheck);
    values.Keep("onceRemoveCheck", onceRemoveCheck);
}

}  // namespace hm
