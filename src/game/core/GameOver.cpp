/*
 * Runs the game-over state of the followed character: a death starts it and GameOverCancel undoes
 * it. The start keeps its tweens and the music's earlier pitch in members, because cancelling must
 * kill those tweens and return to that pitch. Showing the choices and reporting the choice are
 * separate operations that neither begin nor end the state.
 */
#include "game/core/GameOver.h"

#include "game/Social/AnalyticsStatus.h"
#include "game/core/DifficultyManager.h"
#include "game/core/Statistics.h"
#include "game/enemies/Ghosts.h"
#include "platform/audio/AudioSource.h"
#include "platform/character/CharacterEvents.h"
#include "platform/character/camera/CameraController.h"
#include "platform/character/health/Respawner.h"
#include "platform/scene/Type.h"
#include "platform/widgets/CanvasGroup.h"
#include "platform/widgets/WidgetTweens.h"

namespace hm {
namespace {

constexpr float kFadeSeconds = 3;
constexpr float kReverseDelay = 5;
constexpr float kReversePitch = -0.5f;
constexpr float kRecoverySeconds = 2;

}  // namespace

HM_COMPONENT(GameOver);

void GameOver::Describe(Type<GameOver>& type) {
    type.Field("gameOverParent", &GameOver::gameOverParent)
        .Field("activatedObjects", &GameOver::activatedObjects)
        .Field("disableAlphaOnGameOver", &GameOver::disableAlphaOnGameOver)
        .Field("backgroundAudioSource", &GameOver::backgroundAudioSource)
        .Field("ghosts", &GameOver::ghosts)
        .Operation("GameOverCancel", &GameOver::GameOverCancel)
        .Operation("GameOverMenuActionContinue", &GameOver::GameOverMenuActionContinue)
        .Operation("SetActivatedObjects", &GameOver::SetActivatedObjects);
}

void GameOver::OnEnable() {
    FollowCharacter(WhileEnabled(), [this](SceneObject* body) { OnAttachCharacter(body); });
}

// A null body changes nothing, so the last respawner and subscription stay. Ending the ties before
// subscribing leaves one subscription at a time; without that, the death of an earlier body would
// still bring up the screen.
void GameOver::OnAttachCharacter(SceneObject* body) {
    if (!body) return;
    characterRespawner = body->Get<Respawner>();
    bodyLink.EndTies();
    body->Bus(kOnDeath).Subscribe(bodyLink, [this](Vec3, Vec3, SceneObject*) { GameOverStart(); });
}

void GameOver::GameOverStart() {
    gameOverMenuActionContinueSended = false;
    if (ghosts) ghosts->GhostsEnable();
    if (gameOverParent) gameOverParent->SetActive(true);
    for (CanvasGroup* group : disableAlphaOnGameOver) {
        if (group) deathTweens.push_back(tween::Alpha(*group, 0, kFadeSeconds));
    }
    if (AudioSource* music = backgroundAudioSource) {
        // Read before the tweens below change it, since this is the pitch to come back to.
        startPitchValue = music->Pitch();
        deathTweens.push_back(tween::Pitch(*music, 0, kFadeSeconds));
        // Together the two tweens bring the pitch to 0 in 3 s, hold it there until 5 s, and take
        // it down to -0.5 by 8 s, where the negative value plays the clip backwards.
        deathTweens.push_back(tween::Pitch(*music, kReversePitch, kFadeSeconds).Delay(kReverseDelay));
    }
    AnalyticsStatus::Send("Game_Over", {{"Difficulty", DifficultyManager::StoredDifficulty()},
                                        {"Time", Statistics::PlayTime()}});
}

void GameOver::GameOverCancel() {
    // Taking the list out leaves it empty for the next death. A tween left alive, above all the
    // delayed one, would pull the pitch or an alpha away again after the recovery.
    for (const Tween& running : std::exchange(deathTweens, {})) running.Kill();
    if (ghosts) ghosts->GhostsDisable();
    if (gameOverParent) gameOverParent->SetActive(false);
    // Before the respawn, which may leave the cemetery: the pitch that it restores must come later and win.
    if (backgroundAudioSource) tween::Pitch(*backgroundAudioSource, startPitchValue, kRecoverySeconds);
    if (characterRespawner) characterRespawner->Respawn();
    ShowChoices(false);
    for (CanvasGroup* group : disableAlphaOnGameOver) {
        if (group) group->SetAlpha(1);
    }
}

void GameOver::GameOverMenuActionContinue() {
    // GameOverStart clears the flag, so a repeated press after the same death sends nothing more.
    if (std::exchange(gameOverMenuActionContinueSended, true)) return;
    AnalyticsStatus::Send("Game_Over_Choose_Menu", {{"Action", "Continue_Game"}});
}

void GameOver::ShowChoices(bool on) const {
    for (SceneObject* choice : activatedObjects) {
        if (choice) choice->SetActive(on);
    }
}

}  // namespace hm
