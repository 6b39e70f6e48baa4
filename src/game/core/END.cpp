/*
 * Plays the ending as one routine of about 41 seconds, then shows the statistics and rating
 * panels. Play takes control from the player and awaits four scenes in turn, so each begins only
 * when the waits of the one before are over. The scenes share a background whose alpha covers the
 * view, and cameras are cut while it is up or just starting to clear. Tweens run beside the waits,
 * so a fade that hides a cut must not outlast the wait after it. The null checks skip a missing
 * part but not its waits, so the timing stays the same.
 */
#include "game/core/END.h"

#include "game/QuestInfoSystem/QuestInfoSystem.h"
#include "game/Social/AnalyticsStatus.h"
#include "game/Social/SocialAchievements.h"
#include "game/core/DifficultyManager.h"
#include "game/core/Statistics.h"
#include "game/core/menu/SceneNames.h"
#include "game/core/sound/OwnSound.h"
#include "game/ui/effects/CameraShakeManager.h"
#include "game/world/weather/Cemetery.h"
#include "game/world/weather/Snow.h"
#include "game/world/weather/WindManager.h"
#include "platform/behaviour/TreeVariables.h"
#include "platform/character/CharacterEvents.h"
#include "platform/character/health/Health.h"
#include "platform/localisation/Localisation.h"
#include "platform/scene/Activation.h"
#include "platform/scene/Scenes.h"
#include "platform/scene/Type.h"
#include "platform/scene/World.h"
#include "platform/tween/PoseTweens.h"
#include "platform/widgets/CanvasGroup.h"
#include "platform/widgets/Text.h"
#include "platform/widgets/TweenAnimation.h"
#include "platform/widgets/WidgetTweens.h"

// The figures in the four scenes below are their screenplay: seconds of game time.
namespace hm {
namespace {

constexpr float kShakeRange = 100;
constexpr float kShakeStress = 0.8f;
constexpr Color kRedEyes{1, 0, 0, 1};
constexpr float kClosingMusicVolume = 0.7f;

}  // namespace

void END::Describe(Type<END>& type) {
    type.Field("disableOnStartBoom", &END::disableOnStartBoom)
        .Field("characterHealth", &END::characterHealth)
        .Field("labInterior", &END::labInterior)
        .Field("boomObject", &END::boomObject)
        .Field("snowmenParent", &END::snowmenParent)
        .Field("rabbitsEndParent", &END::rabbitsEndParent)
        .Field("rabbitEnd", &END::rabbitEnd)
        .Field("character", &END::character)
        .Field("boomSound1", &END::boomSound1)
        .Field("boomSound2", &END::boomSound2)
        .Field("boomSound3", &END::boomSound3)
        .Field("snowmanRedEyesSound", &END::snowmanRedEyesSound)
        .Field("endSound", &END::endSound)
        .Field("snow", &END::snow)
        .Field("mainCamera", &END::mainCamera)
        .Field("boomCamera", &END::boomCamera)
        .Field("snowmanCamera", &END::snowmanCamera)
        .Field("endCamera", &END::endCamera)
        .Field("snowmanCameraEndPosition", &END::snowmanCameraEndPosition)
        .Field("snowmanMaterial", &END::snowmanMaterial)
        .Field("canvasEND", &END::canvasEND)
        .Field("canvasEND_ImageBackground_CG", &END::canvasEND_ImageBackground_CG)
        .Field("canvasEND_Text", &END::canvasEND_Text)
        .Field("backgroundAudioSource", &END::backgroundAudioSource)
        .Field("statisticsPanel", &END::statisticsPanel)
        .Field("ratePanel", &END::ratePanel)
        .Field("statisticsText", &END::statisticsText)
        .Field("thanksText", &END::thanksText)
        .Field("cemetery", &END::cemetery)
        .Operation("MainMenu", &END::MainMenu);
}

HM_COMPONENT(END);

END* END::Instance() {
    return Single<END>();
}

void END::StartBoom() {
    // The flag is set before the routine starts, so a second call finds it true and does nothing;
    // nothing here clears it.
    if (!std::exchange(started, true)) Start(Play());
}

void END::MainMenu() {
    Scenes::LoadInBackground(SceneNames::kMenu);
}

void END::CameraShake() const {
    if (const auto* manager = CameraShakeManager::Instance())
        manager->Shake(Object().Position(), kShakeRange, kShakeStress);
}

// The waits add up to 10.4 s for the explosion, 13.5 for the closing text, 8 for the red eyes and
// 9 for the thanks: 40.9 s before the panels. The statistics are written before their panel is
// shown.
Routine END::Play() {
    TakeControl();
    co_await Explosion();
    co_await ClosingText();
    co_await RedEyes();
    co_await Thanks();
    if (const Statistics* run = Statistics::Instance(); run && statisticsText) {
        statisticsText->SetText(Localisation::Format("Statistics", run->GetElapsedTime(),
                                                     run->KilledSnowmen(), run->OpenGifts()));
    }
    SetActive({statisticsPanel, ratePanel}, true);
}

// Has no waits, so all of it is done before the first fade. The run's clock is stopped here,
// before the analytics event reads the play time and long before the panel reads the elapsed time.
void END::TakeControl() const {
    SocialAchievements::OpenAchievement("the_end");
    if (Statistics* run = Statistics::Instance()) run->StopTime();
    AnalyticsStatus::Send("level_end", {{"Difficulty", DifficultyManager::StoredDifficulty()},
                                        {"Time", Statistics::PlayTime()}});
    QuestInfoSystem::RemoveFromCurrentQuestInfos("Quest Info Activate Bomb");
    if (characterHealth) {
        characterHealth->Object().Bus(kOnEnableGameplayInput).Raise(false);
        // A death during the scenes would start GameOver on top of the ending.
        characterHealth->SetInvincible(true);
    }
    SetActive(disableOnStartBoom, false);
    SetActive(canvasEND, true);
}

// Counted from the call: full cover at 1 s and the cut to boomCamera, view clear at 2.6 s, sounds
// and shakes at 3, 3.6 and 4.4 s, then from 7.4 s a fade of 2 s back to full cover, with 1 s to
// spare before the end at 10.4 s.
Routine END::Explosion() {
    FadeBackground(1, 1);
    // The snow is sent to the next camera a whole fade ahead of the cut. RedEyes and Thanks rely
    // on the same order, but there the scene before them has already done it.
    AimSnowAt(boomCamera);
    co_await Seconds(1);

    if (cemetery && cemetery->InCemetery()) cemetery->SetToNormalByEnd();
    // Replaces the value that DifficultyManager set from the stored difficulty.
    TreeGlobals().Set("GhostMode", true);
    SetActive(labInterior, false);
    Cut(mainCamera, boomCamera);
    co_await Seconds(1);

    FadeBackground(0, 0.6f);
    co_await Seconds(1);

    SetActive(snowmenParent, false);
    SetActive(rabbitsEndParent, true);
    PlayOnceOn(&Object(), boomSound1);
    CameraShake();
    co_await Seconds(0.6f);

    PlayOnceOn(&Object(), boomSound2);
    CameraShake();
    co_await Seconds(0.8f);

    SetActive(boomObject, true);
    PlayOnceOn(&Object(), boomSound3);
    CameraShake();
    co_await Seconds(3);

    FadeBackground(1, 2);
    AimSnowAt(snowmanCamera);
    co_await Seconds(3);
}

Routine END::ClosingText() {
    const std::string words = Localisation::Translate("Text After Boom");
    // Typing takes 6 of the 9 seconds, which leaves 3 to read the finished line.
    if (canvasEND_Text) tween::Typing(*canvasEND_Text, words, 6);
    co_await Seconds(9);

    // The addition is made by setting the whole text anew, so the first words must be repeated or
    // they would vanish.
    if (canvasEND_Text) canvasEND_Text->SetText(words + " " + Localisation::Translate("Text After Boom But"));
    co_await Seconds(3);

    if (canvasEND_Text) tween::Alpha(*canvasEND_Text, 0, 1);
    co_await Seconds(1.5f);
}

Routine END::RedEyes() {
    FadeBackground(0, 0.2f);
    Cut(boomCamera, snowmanCamera);
    co_await Seconds(2);

    // The camera's own animation has to end first, or it could go on working against the two
    // tweens below.
    if (auto* animation = snowmanCamera ? snowmanCamera->Get<TweenAnimation>() : nullptr) animation->Kill();
    snowmanMaterial.SetEmissionColor(kRedEyes);
    PlayOnceOn(&Object(), snowmanRedEyesSound);
    if (snowmanCamera && snowmanCameraEndPosition) {
        tween::Move(*snowmanCamera, snowmanCameraEndPosition->Position(), 3);
        tween::Rotate(*snowmanCamera, snowmanCameraEndPosition->Euler(), 3);
    }
    if (AudioSource* music = backgroundAudioSource) {
        // The music is stopped when the pitch reaches 0, after 3 s. The scene waits 6 s, so this
        // comes well before Thanks starts the same source with another clip; with a wait under 3 s
        // it would silence the closing music.
        tween::Pitch(*music, 0, 3).OnComplete(*music, [music] {
            music->Stop();
            music->SetVolume(0);
        });
    }
    // Takes as long as the camera's move, so the view is covered when the camera arrives and stays
    // covered for the other 3 s of the wait.
    FadeBackground(1, 3);
    AimSnowAt(endCamera);
    co_await Seconds(6);
}

Routine END::Thanks() {
    if (AudioSource* music = backgroundAudioSource) {
        music->SetClip(endSound);
        // RedEyes left this source at pitch 0 and volume 0. The pitch must be back at 1 for the
        // clip to run, and the volume then rises from 0 to 0.7 in 3 s.
        music->SetPitch(1);
        music->Play();
        tween::Volume(*music, kClosingMusicVolume, 3);
    }
    co_await Seconds(1);

    FadeBackground(0, 4);
    Cut(snowmanCamera, endCamera);
    co_await Seconds(2);

    if (thanksText) {
        thanksText->Object().SetActive(true);
        thanksText->SetTerm("End Text 1");
        tween::Alpha(*thanksText, 1, 5).From(0.0f);
    }
    co_await Seconds(3);

    // This is 6 s into the scene. The cover began to clear at 1 s and took 4 s, so the swap
    // happens in open view.
    SetActive(character, false);
    SetActive(rabbitEnd, true);
    if (thanksText) tween::Alpha(*thanksText, 0, 5);
    co_await Seconds(3);
}

void END::FadeBackground(float alpha, float seconds) const {
    if (canvasEND_ImageBackground_CG) tween::Alpha(*canvasEND_ImageBackground_CG, alpha, seconds);
}

void END::AimSnowAt(SceneObject* camera) const {
    if (snow) snow->SetTarget(camera);
}

void END::Cut(SceneObject* from, SceneObject* to) {
    // The wind's sound leaves the old camera first, or it would be switched off with it.
    SetActive(to, true);
    // Moving the wind needs both its sound object and a camera to cut to; otherwise it keeps its
    // parent. The local position is zeroed so that the sound sits at the new camera instead of at
    // an offset from it.
    if (SceneObject* wind = WindManager::Instance() ? WindManager::Instance()->WindAudioTransform() : nullptr;
        wind && to) {
        wind->SetParent(to);
        wind->SetLocalPosition(Vec3(0));
    }
    SetActive(from, false);
}

}  // namespace hm
