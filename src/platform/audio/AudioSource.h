#pragma once

#include "platform/audio/Audio.h"
#include "platform/scene/Component.h"
#include "platform/tween/Tween.h"

namespace hm {

/// Plays its clip, and any number of one-shots on top, from its object. Sound runs in real time, so it goes
/// on while game time is held. Disabling the source silences it; a missing clip is skipped.
class AudioSource final : public Component, public SoundStyle {
public:
    static void Describe(Type<AudioSource>& type);

    /// Starts the clip anew: from its beginning, or from a playback position that was just set.
    void Play();
    /// Stops the clip and the one-shots.
    void Stop();
    /// Plays `oneShot` at `share` of the source's volume without cutting off what it already plays.
    void PlayOnce(const AudioClip* oneShot, float share = 1);
    /// Whether the clip or a one-shot is under way, also at pitch 0 or while the listener is paused.
    bool IsPlaying() const;

    const AudioClip* Clip() const { return clip; }
    /// Another clip stops the one that is playing.
    void SetClip(const AudioClip* newClip);
    /// The playback position within the clip, in seconds.
    float PlaybackTime() const;
    void SetPlaybackTime(float seconds);

    float Volume() const { return volume; }
    void SetVolume(float value) { volume = Clamp01(value); }
    float Pitch() const { return pitch; }
    /// The playback speed: 0 stands still, below 0 runs backwards.
    void SetPitch(float value);
    bool Loops() const { return loop; }
    void SetLoop(bool on) { loop = on; }
    void SetMuted(bool on) { muted = on; }
    void SetIgnoresPause(bool on) { ignoresPause = on; }

    void OnEnable() override;
    void OnDisable() override { Stop(); }

private:
    void PlayWhole(const AudioClip* oneShot) { PlayOnce(oneShot); }

    const AudioClip* clip = nullptr;
    bool autoplay = false;  ///< Plays each time it is enabled.
    float startSeconds = 0;
};

/// The target of these tweens is the source.
namespace tween {

Tween Volume(AudioSource& source, float to, float seconds);
Tween Pitch(AudioSource& source, float to, float seconds);

}  // namespace tween
}  // namespace hm
