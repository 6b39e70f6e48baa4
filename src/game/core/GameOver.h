#pragma once

#include "platform/scene/Component.h"
#include "platform/tween/Tween.h"

namespace hm {

class AudioSource;
class CanvasGroup;
class Ghosts;
class Respawner;

/// Answers the death of the current body with the game-over screen, the ghosts and music that runs down.
/// Game time goes on, and continuing needs no reload.
class GameOver final : public Component {
public:
    static void Describe(Type<GameOver>& type);

    void GameOverStart();
    /// Continues the run.
    void GameOverCancel();
    /// Reports the choice to continue, once for each death.
    void GameOverMenuActionContinue();
    /// Shows the screen's choices.
    void SetActivatedObjects() { ShowChoices(true); }

    void OnEnable() override;
    void OnDisable() override { bodyLink.EndTies(); }

private:
    void OnAttachCharacter(SceneObject* body);
    void ShowChoices(bool on) const;

    Ref<SceneObject> gameOverParent;
    std::vector<Ref<SceneObject>> activatedObjects;
    std::vector<Ref<CanvasGroup>> disableAlphaOnGameOver;
    Ref<AudioSource> backgroundAudioSource;
    Ref<Ghosts> ghosts;

    Ref<Respawner> characterRespawner;
    Lifetime bodyLink;
    std::vector<Tween> deathTweens;
    float startPitchValue = 1;
    bool gameOverMenuActionContinueSended = false;
};

}  // namespace hm
