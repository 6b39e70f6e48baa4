/*
 * Alternates pauses with gusts and moves the steady wind sound between the camera and the rooms.
 * OnFrame counts down either timer or gustOfWindDuration, and StartGust and EndGust hand over from
 * one to the other. Apart from that, each occupied room is listed in rooms, and the normal mix and
 * the camera's hold on the sound return when that list is empty.
 */
#include "game/world/weather/WindManager.h"

#include "game/core/GlobalCache.h"
#include "platform/audio/AudioSource.h"
#include "platform/core/Random.h"
#include "platform/core/Time.h"
#include "platform/render/Camera.h"
#include "platform/render/effects/WindZone.h"
#include "platform/scene/Type.h"
#include "platform/scene/World.h"

namespace hm {
namespace {

constexpr float kBreezeStrength = 2;
constexpr float kGustStrength = 10;
constexpr float kGustBending = 10;
constexpr float kBendingSeconds = 3;
constexpr float kGustLengthSpread = 0.1f;
constexpr float kMixSeconds = 1;

}  // namespace

HM_COMPONENT(WindManager);

void WindManager::Describe(Type<WindManager>& type) {
    type.Field("audioSourceGustOfWindOriginal", &WindManager::audioSourceGustOfWindOriginal)
        .Field("gustOfWindSounds", &WindManager::gustOfWindSounds)
        .Field("treeMaterials", &WindManager::treeMaterials)
        .Field("minWindTimer", &WindManager::minWindTimer, Positive)
        .Field("maxWindTimer", &WindManager::maxWindTimer, Positive)
        .Field("audioMixerSnapshotNormal", &WindManager::audioMixerSnapshotNormal)
        .Field("audioMixerSnapshotRoom", &WindManager::audioMixerSnapshotRoom)
        .Field("windAudioTransform", &WindManager::windAudioTransform)
        .Operation("StartTimer", &WindManager::StartTimer);
}

WindManager* WindManager::Instance() {
    return Single<WindManager>();
}

// If no camera is found, cameraTransform stays empty and AttachSoundToCamera does nothing.
void WindManager::OnCreate() {
    windZone = Object().Get<WindZone>();
    const GlobalCache* cache = GlobalCache::Instance();
    if (const Camera* camera = cache ? cache->MainCamera() : Camera::Main())
        cameraTransform = camera->Object();
}

void WindManager::OnStart() {
    AttachSoundToCamera();
    StartTimer();
}

void WindManager::OnFrame() {
    // The pause goes first: the gust's own countdown runs once timer has reached 0 or less.
    if (timer > 0) {
        timer -= Time::Delta();
        if (timer <= 0) StartGust();
    } else if (gustOfWindDuration > 0) {
        gustOfWindDuration -= Time::Delta();
        if (gustOfWindDuration <= 0) EndGust();
    }
}

// The materials and the mix outlast the scene.
void WindManager::OnDisable() {
    // Ends a running bend first, since its next value would undo the Bend(0) below.
    tween::Kill(*this);
    Bend(0);
    Use<Audio>().BlendTo(audioMixerSnapshotNormal, 0);
}

void WindManager::StartTimer() {
    timer = Random::Range(minWindTimer, maxWindTimer);
}

void WindManager::StartGust() {
    const AudioClip* clip = Random::Pick(gustOfWindSounds);
    // With no clip to play there is no gust, and a new pause is drawn so that the cycle goes on.
    if (!clip) return StartTimer();
    if (audioSourceGustOfWindOriginal) {
        audioSourceGustOfWindOriginal->SetClip(clip);
        audioSourceGustOfWindOriginal->Play();
    }
    // The length varies by about a tenth: a clip of 9.9 seconds gives a gust of 9 seconds when
    // divided by 1.1 and of 11 when divided by 0.9.
    gustOfWindDuration = clip->Length() / Random::Range(1 - kGustLengthSpread, 1 + kGustLengthSpread);
    SetWind(kGustStrength, 0, kGustBending);
}

void WindManager::EndGust() {
    SetWind(kBreezeStrength, kGustBending, 0);
    // Cuts off a clip that is longer than its gust.
    if (audioSourceGustOfWindOriginal) audioSourceGustOfWindOriginal->Stop();
    StartTimer();
}

// The zone's strength changes at once, while the trees ease from bendingFrom to bendingTo over 3
// seconds.
void WindManager::SetWind(float strength, float bendingFrom, float bendingTo) {
    if (windZone) windZone->mainStrength = strength;
    tween::Value(
        *this, "bending", [bendingFrom] { return bendingFrom; }, [this](float value) { Bend(value); },
        bendingTo, kBendingSeconds)
        .Ease(Easing::InOutQuad);
}

void WindManager::Bend(float bending) const {
    for (const Material& material : treeMaterials) material.SetBending(bending);
}

// Detaches the sound from the camera, which would otherwise carry it along and away from the exit
// where the room puts it.
void WindManager::WindRoom(const WindHelper& room) {
    rooms.push_back(&room);
    Use<Audio>().BlendTo(audioMixerSnapshotRoom, kMixSeconds);
    if (windAudioTransform) windAudioTransform->SetParent(nullptr);
}

// In a doorway the player may enter room B before leaving A: the list goes from A and B to B
// alone, and the muffled mix stays until B is left too.
void WindManager::WindNormal(const WindHelper& room) {
    std::erase(rooms, &room);
    if (!rooms.empty()) return;
    Use<Audio>().BlendTo(audioMixerSnapshotNormal, kMixSeconds);
    AttachSoundToCamera();
}

void WindManager::AttachSoundToCamera() const {
    if (!windAudioTransform || !cameraTransform) return;
    windAudioTransform->SetParent(cameraTransform);
    // A room may have moved the sound to an exit, so its offset from the camera has to be cleared.
    windAudioTransform->SetLocalPosition(Vec3(0));
}

}  // namespace hm
