/*
 * Two separate scene components: one hands lines of dialogue to the HUD in rotation, the other
 * turns a single interaction into a lasting change of the scene. The table rests on one saved
 * flag. Interact sets it and runs the live sequence, while OnLoad reads it and puts the scene
 * straight into its state after the fall, with neither animation nor event.
 */
#include "game/HUDManager/GlobalHUD.h"
#include "game/Save/ItemInfoSaver.h"
#include "game/Save/SaveManager.h"
#include "platform/animation/Animator.h"
#include "platform/audio/AudioSource.h"
#include "platform/localisation/Localisation.h"
#include "platform/scene/Activation.h"
#include "platform/scene/Type.h"

namespace hm {

/// The guard in the basement, who says his lines in turn.
class BasementGuard final : public Component {
public:
    static void Describe(Type<BasementGuard>& type) {
        type.Field("dialogTexts", &BasementGuard::dialogTexts, IsTerm)
            .Operation("SayTextDialog", &BasementGuard::SayTextDialog);
    }

    void SayTextDialog() {
        if (!dialogTexts.empty()) GlobalHUD::Dialog(dialogTexts[textID++ % dialogTexts.size()]);
    }

private:
    std::vector<std::string> dialogTexts;
    size_t textID = 0;
};

/// The table whose fall draws the guard away. Tipping it holds the save button; the signal that the fall sets
/// off releases it.
class BasementGuardTable final : public ItemInfoSaver {
public:
    static void Describe(Type<BasementGuardTable>& type) {
        type.Base<ItemInfoSaver>()
            .Field("m_Animator", &BasementGuardTable::m_Animator)
            .Field("m_AudioSourcePotGlass", &BasementGuardTable::m_AudioSourcePotGlass)
            .Field("m_SnowmanGuard", &BasementGuardTable::m_SnowmanGuard)
            .Field("m_BasementGuardTrigger", &BasementGuardTable::m_BasementGuardTrigger)
            .Field("m_BasementGuardTriggerCheckExit", &BasementGuardTable::m_BasementGuardTriggerCheckExit)
            .Field("m_BasementColliderProtectEndTarget",
                   &BasementGuardTable::m_BasementColliderProtectEndTarget)
            .Field("interactEvent", &BasementGuardTable::interactEvent);
    }

    void Interact(SceneObject&) override {
        // The exchange sets the flag and returns its old value, so a second call ends here, before
        // it could hold the save button or fire the event again.
        if (std::exchange(isFall, true)) return;
        SaveManager::SetStateSaveButton(false);
        SetActive(m_BasementColliderProtectEndTarget, true);
        CanInteractBool = false;
        interactEvent.Fire();
        if (m_Animator) m_Animator->Play("Fall");
    }

    void OnLoad(const std::string& fileName, const SaveSettings& settings) override {
        ItemInfoSaver::OnLoad(fileName, settings);
        if (!isFall) return;
        // Interact does not touch these three objects itself, so a loaded fall has to switch them
        // off here.
        SetActive({m_SnowmanGuard, m_BasementGuardTrigger, m_BasementGuardTriggerCheckExit}, false);
        CanInteractBool = false;
        if (m_AudioSourcePotGlass) m_AudioSourcePotGlass->SetEnabled(false);
    }

private:
    void ListSaved(const SavedValues& values) override { values.Keep("IsFall", isFall); }

    Ref<Animator> m_Animator;
    Ref<AudioSource> m_AudioSourcePotGlass;
    Ref<SceneObject> m_SnowmanGuard;
    Ref<SceneObject> m_BasementGuardTrigger;
    Ref<SceneObject> m_BasementGuardTriggerCheckExit;
    Ref<SceneObject> m_BasementColliderProtectEndTarget;
    SceneEvent interactEvent;
    bool isFall = false;
};

HM_COMPONENT(BasementGuard);
HM_COMPONENT(BasementGuardTable);

}  // namespace hm
