/*
 * Opens and closes the pause menu and with it holds the game's time, blends the audio mix and
 * hides other objects. The back button and the scene's operations go through PauseEnable and
 * PauseDisable, whose checks guard SetPaused, where the paused state changes. The look sensitivity
 * is read from the store when a character is followed, and written back whenever it is set. Both
 * ways to the main menu meet in MainMenu, which sets `leaving` and so blocks pausing and resuming
 * while the next scene loads.
 */
#include "game/ui/Pause.h"

#include <array>

#include "game/Social/AnalyticsStatus.h"
#include "game/core/menu/SceneNames.h"
#include "platform/audio/AudioClip.h"
#include "platform/audio/AudioSource.h"
#include "platform/character/camera/CameraController.h"
#include "platform/character/locomotion/PlayerInput.h"
#include "platform/core/Time.h"
#include "platform/input/Input.h"
#include "platform/scene/Scenes.h"
#include "platform/scene/Type.h"
#include "platform/scene/World.h"
#include "platform/store/Store.h"
#include "platform/widgets/Slider.h"
#include "platform/widgets/Text.h"

namespace hm {
namespace {

constexpr std::string_view kSensitivityKey = "Sensitivity";
constexpr float kDefaultStep = 8;
// Looked up by step minus 1, so step 1 gives 0.01, step 6 the neutral 1.0, the default step 8
// gives 3.0 and step 16 gives 11.0.
constexpr std::array kMultipliers{0.01f, 0.05f, 0.1f, 0.25f, 0.5f, 1.0f, 2.0f,  3.0f,
                                  4.0f,  5.0f,  6.0f, 7.0f,  8.0f, 9.0f, 10.0f, 11.0f};
constexpr float kMixSeconds = 0.2f;

}  // namespace

void Pause::Describe(Type<Pause>& type) {
    type.Field("pauseGameObject", &Pause::pauseGameObject)
        .Field("soundPauseEnable", &Pause::soundPauseEnable)
        .Field("soundPauseDisable", &Pause::soundPauseDisable)
        .Field("sliderSensitivity", &Pause::sliderSensitivity)
        .Field("textSensitivityValue", &Pause::textSensitivityValue)
        .Field("audioMixerSnapshotNormal", &Pause::audioMixerSnapshotNormal)
        .Field("audioMixerSnapshotPause", &Pause::audioMixerSnapshotPause)
        .Field("ignorePauseAudioSources", &Pause::ignorePauseAudioSources)
        .Field("disableObjects", &Pause::disableObjects)
        .Field("onPaused", &Pause::onPaused)
        .Operation("PauseEnable", &Pause::PauseEnable)
        .Operation("PauseDisable", &Pause::PauseDisable)
        .Operation("SetSensitivity", &Pause::SetSensitivity)
        .Operation("MainMenu", &Pause::MainMenu)
        .Operation("MainMenuFromGameOver", &Pause::MainMenuFromGameOver);
}

HM_COMPONENT(Pause);

bool Pause::IsPaused() {
    // False as well when the scene has no pause menu.
    return Single<Pause>() && Single<Pause>()->paused;
}

void Pause::OnEnable() {
    FollowCharacter(WhileEnabled(), [this](SceneObject* character) {
        // With no character there is nothing to set up, and touchInput is left as it was.
        if (!character) return;
        touchInput = character->Get<PlayerInput>();
        SetStartSensitivityValue();
    });
}

void Pause::OnStart() {
    for (AudioSource* source : ignorePauseAudioSources) {
        // These sources are exempt from the audio pause that SetPaused switches on.
        if (source) source->SetIgnoresPause(true);
    }
}

void Pause::OnFrame() {
    if (!Use<Input>().BackJustPressed()) return;
    // The title and a save hold time too, behind panels of their own that the menu must not open under.
    if (paused || !Time::IsHeld()) paused ? PauseDisable() : PauseEnable();
}

// Whichever way the scene is left, the next one must not inherit its silence.
void Pause::OnDestroy() {
    Use<Audio>().SetPaused(false);
    Use<Audio>().BlendTo(audioMixerSnapshotNormal, 0);
}

void Pause::PauseEnable() {
    if (paused || leaving) return;
    // Fires before the state changes, so a listener that asks IsPaused here still gets false.
    onPaused.Fire();
    SetPaused(true);
}

void Pause::PauseDisable() {
    if (paused && !leaving) SetPaused(false);
}

void Pause::SetPaused(bool pause) {
    paused = pause;
    // A hold is tied to this object and needs its matching release. The checks in PauseEnable and
    // PauseDisable keep the two alternating.
    pause ? Time::Hold(*this) : Time::Release(*this);
    Use<Audio>().BlendTo(pause ? audioMixerSnapshotPause : audioMixerSnapshotNormal, kMixSeconds);
    Use<Audio>().SetPaused(pause);
    if (pauseGameObject) pauseGameObject->SetActive(pause);
    if (auto* audioSource = Object().Get<AudioSource>())
        audioSource->PlayOnce(pause ? soundPauseEnable : soundPauseDisable);
    // The reverse of the menu's own object: hidden during the pause and shown again after it,
    // whatever their state was before.
    for (SceneObject* hidden : disableObjects) {
        if (hidden) hidden->SetActive(!pause);
    }
}

void Pause::SetStartSensitivityValue() {
    const float step = Provided<Store>()->Defaults().LoadOr(kSensitivityKey, kDefaultStep);
    if (sliderSensitivity) sliderSensitivity->SetValue(step);
    // Called directly as well, so that the stored step takes effect even without a slider.
    SetSensitivity(step);
}

void Pause::SetSensitivity(float value) {
    // The cast below needs a whole number from 1 to 16 to stay inside the table. Values such as 0,
    // 2.5 or 17 leave the multiplier unchanged.
    if (touchInput && value >= 1 && value <= kMultipliers.size() && value == std::floor(value)) {
        touchInput->SetLookSensitivityMultiplier(kMultipliers[static_cast<size_t>(value) - 1]);
    }
    if (textSensitivityValue) textSensitivityValue->SetText(fmt::format("{:g}", value));
    Provided<Store>()->Defaults().Save(kSensitivityKey, value);
}

void Pause::MainMenu() {
    // The exchange lets the first call through and turns a repeated press into nothing, so the
    // scene is loaded once.
    if (std::exchange(leaving, true)) return;
    tween::KillAll();
    Start(ReturnToMenu());
}

void Pause::MainMenuFromGameOver() {
    // Asked before MainMenu sets the flag, so repeated presses do not send the event again.
    if (!leaving) AnalyticsStatus::Send("Game_Over_Choose_Menu", {{"Action", "Go_To_Menu"}});
    MainMenu();
}

Routine Pause::ReturnToMenu() {
    const auto loading = Scenes::LoadInBackground(SceneNames::kMenu);
    if (!loading) co_return;
    // Keeps the loaded scene from taking over by itself. The loop waits until it is built, one
    // more frame passes, and only then is the switch allowed.
    loading->allowActivation = false;
    while (loading->progress < Scenes::Loading::kBuilt) co_await NextFrame();
    co_await NextFrame();
    loading->allowActivation = true;
}

}  // namespace hm
