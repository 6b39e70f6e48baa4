/*
 * Plays clips on the audio source of its own object and, when asked, gives the object back by
 * deactivating it once the clip's time is over. The source is looked up on first need and then
 * kept.
 */
#include "game/core/sound/TAudioComponent.h"

#include "platform/scene/Type.h"

namespace hm {

HM_COMPONENT(TAudioComponent);

AudioSource* TAudioComponent::GetAudioSource() {
    if (!audioSource) audioSource = Object().Get<AudioSource>();
    return audioSource;
}

void TAudioComponent::OnCreate() {
    if (!GetAudioSource()) return;
    startVolume = audioSource->Volume();
    startPitch = audioSource->Pitch();
}

void TAudioComponent::Play(const AudioClip* clip, bool stopAfterPlaying) {
    if (!clip || !GetAudioSource()) return;
    audioSource->SetClip(clip);
    audioSource->Play();
    if (stopAfterPlaying) Start(StopAudioSource(clip->Length()));
}

void TAudioComponent::Stop() {
    if (!GetAudioSource()) return;
    audioSource->Stop();
    audioSource->SetClip(nullptr);
}

Routine TAudioComponent::StopAudioSource(float timer) {
    co_await Seconds(timer);
    Stop();
    // The tweens go first, or one still running could overwrite the volume and pitch restored
    // below.
    tween::Kill(*audioSource);
    audioSource->SetVolume(startVolume);
    audioSource->SetPitch(startPitch);
    Object().SetLocalPosition(Vec3(0));
    // This comes last because an inactive object counts as free to TAudioManager.
    Object().SetActive(false);
}

}  // namespace hm
