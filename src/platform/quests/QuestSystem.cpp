/*
 * Gathers the scene's quests and object state savers at start, then records and restores them
 * together. Loading goes from text or a slot to KeyedValues, into the quests and savers, and ends
 * in Resume, which restarts checking unless suspended.
 */
#include "platform/quests/QuestSystem.h"

#include "platform/quests/ObjectStateSaver.h"
#include "platform/quests/QuestGiver.h"
#include "platform/scene/Type.h"
#include "platform/scene/World.h"
#include "platform/store/Store.h"

namespace hm {

HM_COMPONENT(QuestSystem);

QuestSystem* QuestSystem::Instance() {
    return Single<QuestSystem>();
}

void QuestSystem::SetSuspended(bool suspend) {
    suspended = suspend;
    Resume();
}

std::string QuestSystem::Record() const {
    KeyedValues values;
    for (const Quest* quest : quests) {
        if (quest) quest->Record(values);
    }
    for (const ObjectStateSaver* saver : savers) {
        if (saver && !saver->key.empty()) values.Save(saver->key, saver->Record());
    }
    const Bytes bytes = Provided<Store>()->Encode(values);
    return {bytes.begin(), bytes.end()};
}

void QuestSystem::Apply(const std::string& state) {
    const auto values = Provided<Store>()->Decode(Bytes(state.begin(), state.end()));
    // Returns before a quest or saver is touched, so the current state stays.
    if (!values) return log::Error("The saved state of the quests is damaged");
    Apply(*values);
}

void QuestSystem::LoadSlot(int slot) {
    Apply(Provided<Store>()->Read(fmt::format("Quests{}.save", slot)).values);
}

void QuestSystem::Apply(const KeyedValues& values) {
    for (Quest* quest : quests) {
        if (quest) quest->Apply(values);
    }
    for (const ObjectStateSaver* saver : savers) {
        // A key that is not stored gives an empty list, which leaves the saver's objects as they
        // are.
        if (saver) saver->Apply(values.LoadOr<std::vector<bool>>(saver->key, {}));
    }
    // Comes last because resumed nodes may run actions, which are to find all quests and objects
    // restored.
    Resume();
}

void QuestSystem::OnStart() {
    for (const SceneObject* root : Use<World>().Roots()) {
        for (ObjectStateSaver* saver : root->GetAllInChildren<ObjectStateSaver>()) savers.emplace_back(saver);
        for (QuestGiver* giver : root->GetAllInChildren<QuestGiver>()) {
            for (Quest& quest : giver->Quests()) {
                quest.Attach(*giver);
                quests.emplace_back(&quest, *giver);
            }
        }
    }
    Resume();
}

void QuestSystem::Resume() const {
    for (Quest* quest : quests) {
        // Tested for each quest, so a suspension that begins during the loop holds back the rest.
        if (quest && !suspended) quest->Resume();
    }
}

}  // namespace hm
