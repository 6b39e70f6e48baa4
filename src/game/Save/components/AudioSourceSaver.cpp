/*
 * Writes three values under keys that begin with `uniqueKey` and puts them back on the
 * `AudioSource` found at creation; without one, both directions do nothing.
 */
#include "game/Save/components/AudioSourceSaver.h"

#include "platform/audio/AudioSource.h"
#include "platform/scene/Type.h"

namespace hm {

HM_COMPONENT(AudioSourceSaver);

void AudioSourceSaver::OnCreate() {
    audioSource = Object().Get<AudioSource>();
}

void AudioSourceSaver::OnSave(const std::string&, const SaveSettings& settings) {
    if (!audioSource) return;
    settings.Save(uniqueKey + "Volume", audioSource->Volume());
    settings.Save(uniqueKey + "Pitch", audioSource->Pitch());
    settings.Save(uniqueKey + "IsPlaying", audioSource->IsPlaying());
}

void AudioSourceSaver::OnLoad(const std::string&, const SaveSettings& settings) {
    if (!audioSource) return;
    // Comes before the setters, so that the loaded volume and pitch are applied after the rewind.
    tween::Rewind(*audioSource);
    audioSource->SetVolume(settings.LoadOr(uniqueKey + "Volume", audioSource->Volume()));
    audioSource->SetPitch(settings.LoadOr(uniqueKey + "Pitch", audioSource->Pitch()));
    // A missing value counts as not playing, and a source that already plays is not started again.
    if (settings.LoadOr(uniqueKey + "IsPlaying", false) && !audioSource->IsPlaying()) audioSource->Play();
}

}  // namespace hm
