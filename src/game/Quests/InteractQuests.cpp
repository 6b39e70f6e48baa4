/*
 * Connects the player's use of an object with the quest giver on it. A use fires an event, shows a
 * notification and a dialogue text if the first quest has them, and then may ask the giver to
 * check. Success comes back separately, through the quest's state change, and can end further use.
 */
#include "game/HUDManager/GlobalHUD.h"
#include "game/core/ItemInfo.h"
#include "platform/quests/QuestGiver.h"
#include "platform/scene/SceneEvent.h"
#include "platform/scene/Type.h"

namespace hm {

/// Makes the quest giver on its object usable: each use shows the next texts of its first quest and asks the
/// quests to check.
class InteractQuests final : public ItemInfo {
public:
    static void Describe(Type<InteractQuests>& type) {
        type.Base<ItemInfo>()
            .Field("disableInteractOnSuccess", &InteractQuests::disableInteractOnSuccess)
            .Field("waitChectForSuccess", &InteractQuests::waitChectForSuccess)
            .Field("startEvent", &InteractQuests::startEvent)
            .Field("interactEvent", &InteractQuests::interactEvent)
            .Field("successEvent", &InteractQuests::successEvent)
            .Operation("Success", &InteractQuests::Success);
    }

    void Interact(SceneObject&) override {
        interactEvent.Fire();
        ShowNext(QuestContentCategory::HUD, textID_Notification, GlobalHUD::Notification);
        ShowNext(QuestContentCategory::Dialogue, textID_Dialog, GlobalHUD::Dialog);
        // Sent after the texts, so they are picked from the quest as it stood before the check.
        if (waitChectForSuccess && questGiver) questGiver->Send("Check");
    }

    // Runs when the first quest succeeds, and scene events can also call it directly, with no
    // quest involved.
    void Success() {
        successEvent.Fire();
        if (disableInteractOnSuccess) CanInteractBool = false;
    }

    void OnCreate() override {
        ItemInfo::OnCreate();
        questGiver = Object().Get<QuestGiver>();
    }

    void OnStart() override {
        startEvent.Fire();
        // Relies on `OnCreate` having found the giver. A giver with no quest at this moment is not
        // watched later.
        if (!FirstQuest()) return;
        FirstQuest()->OnStateChanged().Subscribe(*this, [this](const Quest& quest) {
            if (quest.State() == QuestState::Successful) Success();
        });
    }

private:
    // Only the front quest supplies texts and success; any others of the giver are reached just by
    // the "Check" message.
    const Quest* FirstQuest() const {
        return questGiver && !questGiver->Quests().empty() ? &questGiver->Quests().front() : nullptr;
    }

    void ShowNext(QuestContentCategory category, size_t& index, void (*show)(std::string_view, float)) const {
        if (!FirstQuest()) return;
        const std::vector<std::string> terms = FirstQuest()->Content(category);
        if (terms.empty()) return;
        // Wraps on the next use, not after the last text: with three texts the index runs 0, 1, 2,
        // then the stored 3 becomes 0. Testing before the access also covers a list that has grown
        // shorter since. Each category has its own index, so the two cycles advance independently.
        if (index >= terms.size()) index = 0;
        show(terms[index++], 0);
    }

    bool disableInteractOnSuccess = true;
    bool waitChectForSuccess = true;
    SceneEvent startEvent;
    SceneEvent interactEvent;
    SceneEvent successEvent;
    Ref<QuestGiver> questGiver;
    size_t textID_Notification = 0;
    size_t textID_Dialog = 0;
};

HM_COMPONENT(InteractQuests);

}  // namespace hm
