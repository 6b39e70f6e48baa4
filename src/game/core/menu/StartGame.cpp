/*
 * Mutes the campfire at creation and holds game time at the start; Apply undoes both and fades the
 * overlay out. With a saved run OnStart calls Apply itself, so the hold is released at once.
 */
#include "game/core/menu/StartGame.h"

#include "game/QuestInfoSystem/QuestInfoSystem.h"
#include "game/Save/SaveManager.h"
#include "platform/audio/AudioSource.h"
#include "platform/core/Time.h"
#include "platform/scene/Type.h"
#include "platform/widgets/CanvasGroup.h"
#include "platform/widgets/WidgetTweens.h"

namespace hm {
namespace {

constexpr float kFadeSeconds = 1;
constexpr float kFirstObjectiveDelay = 2;

}  // namespace

void StartGame::Describe(Type<StartGame>& type) {
    type.Field("m_ButtonCanvasGroup", &StartGame::m_ButtonCanvasGroup)
        .Field("campfireSound", &StartGame::campfireSound)
        .Operation("Apply", &StartGame::Apply)
        .Operation("DisableStartScene", &StartGame::DisableStartScene);
}
HM_COMPONENT(StartGame);

void StartGame::Apply() {
    Time::Release(*this);
    if (campfireSound) campfireSound->SetMuted(false);
    if (m_ParentCanvasGroup) {
        // Runs in real time, so the fade keeps its one second whatever happens to game time. The
        // object is switched off only when it ends.
        tween::Alpha(*m_ParentCanvasGroup, 0, kFadeSeconds).RealTime().OnComplete(*this, [this] {
            DisableStartScene();
        });
    }
    if (m_ButtonCanvasGroup) {
        // Turned off at once, so the button takes no second press during the fade.
        m_ButtonCanvasGroup->interactable = false;
        m_ButtonCanvasGroup->ignoreParentGroups = false;
    }
    if (!SaveManager::SaveExists())
        QuestInfoSystem::AddToCurrentQuestInfos("Quest Info Look Around", kFirstObjectiveDelay);
}

void StartGame::OnCreate() {
    m_ParentCanvasGroup = Object().Get<CanvasGroup>();
    if (campfireSound) campfireSound->SetMuted(true);
}

void StartGame::OnStart() {
    // Comes before the check, since Apply releases the hold; in the other order time would stay
    // held.
    Time::Hold(*this);
    if (SaveManager::SaveExists()) Apply();
}

}  // namespace hm
