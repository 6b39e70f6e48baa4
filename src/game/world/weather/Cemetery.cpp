/*
 * Blends the night between its own look and the cemetery's as the player crosses the edge of the
 * zone. Enter and Leave start three strands: the colours, which share one progress value in
 * colorLerp; the sun, the cemetery's sound and the snow, through SetMood; and the pitch of the
 * background music. The colours are mixed from the defaults that OnCreate stores, so it has to run
 * before the first Enter.
 */
#include "game/world/weather/Cemetery.h"

#include "platform/audio/AudioSource.h"
#include "platform/render/Camera.h"
#include "platform/render/Light.h"
#include "platform/render/effects/ParticleSystem.h"
#include "platform/scene/Type.h"

namespace hm {
namespace {

struct Mood {
    float sunIntensity;
    float soundVolume;
    float snowSpeed;
};

// Inside, the snow runs at half its outside speed, 0.25 against 0.5. Outside, the cemetery's sound
// fades to volume 0 but its source is not stopped.
constexpr Mood kInside{0.2f, 0.075f, 0.25f};
constexpr Mood kOutside{0.5f, 0, 0.5f};
constexpr float kMusicPitchInside = 0.6f;
constexpr Color kEyesInside{1, 0, 0, 1};
constexpr float kEndingSeconds = 3;
constexpr float kEndingMusicSeconds = 5;

}  // namespace

HM_COMPONENT(Cemetery);

void Cemetery::Describe(Type<Cemetery>& type) {
    type.Field("characterLayerMask", &Cemetery::layerMask)
        .Field("snowmanEyesMaterial", &Cemetery::snowmanEyesMaterial)
        .Field("directionalLight", &Cemetery::directionalLight)
        .Field("colorInCemetery", &Cemetery::colorInCemetery)
        .Field("audioSourceBackground", &Cemetery::audioSourceBackground)
        .Field("audioSourceCemetery", &Cemetery::audioSourceCemetery)
        .Field("snowParticleSystem", &Cemetery::snowParticleSystem)
        .Field("materialCloudsParticleSystem", &Cemetery::materialCloudsParticleSystem)
        .Field("colorCloudsInCemetery", &Cemetery::colorCloudsInCemetery)
        .Field("transitionDuration", &Cemetery::transitionDuration, NotNegative);
}

void Cemetery::OnCreate() {
    const Atmosphere& air = Atmosphere::Current();
    cam = Camera::Main();
    defaultSnowmanEyesMaterialColor = snowmanEyesMaterial.Color();
    defaultAmbientSkyColor = air.ambientSkyColor;
    defaultAmbientGroundColor = air.ambientGroundColor;
    defaultAmbientEquatorColor = air.ambientEquatorColor;
    defaultFogColor = air.fogColor;
    // Without a main camera the background colour is neither stored here nor changed later.
    if (cam) defaultCameraBackgroundColor = cam->backgroundColor;
    defaultCloudsColor = materialCloudsParticleSystem.Color();
    if (audioSourceBackground) startAudioSourceBackgroundPitch = audioSourceBackground->Pitch();
}

// The materials outlast the scene.
void Cemetery::OnDisable() {
    // A blend that is still running would paint over the colours set below.
    tweenColors.Kill();
    snowmanEyesMaterial.SetColor(kWhite);
    materialCloudsParticleSystem.SetColor(defaultCloudsColor);
}

// The event goes out before the flag changes, so a subscriber that runs within Raise still reads
// false from InCemetery; in Leave it still reads true.
void Cemetery::Enter(SceneObject&) {
    onCemeteryEnter.Raise();
    inCemetery = true;
    BlendColorsTo(1);
    SetMood(true, transitionDuration);
    TuneMusic(kMusicPitchInside, transitionDuration);
}

void Cemetery::Leave() {
    onCemeteryExit.Raise();
    inCemetery = false;
    BlendColorsTo(0);
    SetMood(false, transitionDuration);
    TuneMusic(startAudioSourceBackgroundPitch, transitionDuration);
}

// The air and the eyes change at once, while the sun and the cemetery's sound take 3 seconds and
// the music's pitch takes 5.
void Cemetery::SetToNormalByEnd() {
    tweenColors.Kill();
    SetMood(false, kEndingSeconds);
    TuneMusic(startAudioSourceBackgroundPitch, kEndingMusicSeconds);
    snowmanEyesMaterial.SetColor(kWhite);
    ShowAir(0);
}

// Starts from the present colorLerp and not from an end: a player who turns back at 0.4 sees the
// colours run from 0.4 to 0, without a jump, over the full transitionDuration.
void Cemetery::BlendColorsTo(float share) {
    tweenColors.Kill();
    tweenColors = tween::Value(
        *this, "colors", [this] { return colorLerp; }, [this](float value) { ShowColors(value); }, share,
        transitionDuration);
}

// Called for each value of the tween. Share 0 gives the stored defaults and 1 the cemetery's
// colours; the share is kept so that the next blend can set out from it.
void Cemetery::ShowColors(float share) {
    colorLerp = share;
    snowmanEyesMaterial.SetColor(Mix(defaultSnowmanEyesMaterialColor, kEyesInside, share));
    if (cam) cam->backgroundColor = Mix(defaultCameraBackgroundColor, colorInCemetery, share);
    ShowAir(share);
}

void Cemetery::ShowAir(float share) const {
    Atmosphere& air = Atmosphere::Current();
    air.ambientSkyColor = Mix(defaultAmbientSkyColor, colorInCemetery, share);
    air.ambientGroundColor = Mix(defaultAmbientGroundColor, colorInCemetery, share);
    air.ambientEquatorColor = Mix(defaultAmbientEquatorColor, colorInCemetery, share);
    air.fogColor = Mix(defaultFogColor, colorInCemetery, share);
    materialCloudsParticleSystem.SetColor(Mix(defaultCloudsColor, colorCloudsInCemetery, share));
}

// The light and the volume glide over the given seconds, but the snow's speed switches at once.
void Cemetery::SetMood(bool inside, float seconds) const {
    const Mood& mood = inside ? kInside : kOutside;
    if (directionalLight) directionalLight->TweenIntensity(mood.sunIntensity, seconds);
    if (audioSourceCemetery) tween::Volume(*audioSourceCemetery, mood.soundVolume, seconds);
    if (snowParticleSystem) snowParticleSystem->simulationSpeed = mood.snowSpeed;
}

// Separate from SetMood because the ending gives the music a longer time than the rest.
void Cemetery::TuneMusic(float pitch, float seconds) const {
    if (audioSourceBackground) tween::Pitch(*audioSourceBackground, pitch, seconds);
}

}  // namespace hm
