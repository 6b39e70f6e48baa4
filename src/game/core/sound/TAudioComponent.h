#pragma once

#include "platform/audio/AudioSource.h"

namespace hm {

/// One sound object of the pool. It is lent while active and returns itself.
class TAudioComponent final : public Component {
public:
    /// Null on an object without one.
    AudioSource* GetAudioSource();
    /// With `stopAfterPlaying` it is free again after the clip's length in game time, whatever its pitch.
    void Play(const AudioClip* clip, bool stopAfterPlaying = false);
    void Stop();

    void OnCreate() override;

private:
    Routine StopAudioSource(float timer);

    Ref<AudioSource> audioSource;
    float startVolume = 1;
    float startPitch = 1;
};

}  // namespace hm
