#pragma once

#include <filesystem>
#include <map>

#include "platform/audio/AudioClip.h"
#include "platform/audio/AudioSnapshot.h"
#include "platform/audio/Wav.h"
#include "platform/core/Engine.h"

namespace hm {

class AudioSource;
class Mixer;
class SceneObject;
struct MixerVoice;

/// How a sound is played.
struct SoundStyle {
    float volume = 1;
    float pitch = 1;
    bool loop = false;
    bool muted = false;
    bool ignoresPause = false;
    AudioChannel channel = AudioChannel::Effects;
    bool positional = true;
    float nearRange = 2.5f;  ///< Metres within which it is at full volume.
    float range = 30;        ///< Metres at which it has faded to nothing.
};

/// The engine's service that keeps every sound's place in time and tells a mixer, if one is connected, what
/// is to be heard. Playback follows the engine's real time alone.
class Audio {
public:
    Audio();
    ~Audio();

    /// From now on sounds go to `output`, with their samples read from the built sounds in `folder`.
    void Connect(std::shared_ptr<Mixer> output, std::filesystem::path folder);

    /// Plays a clip once at a place, whatever becomes of the caller. A missing clip is skipped.
    void PlayAt(const AudioClip* clip, Vec3 position, SoundStyle style = {});
    /// Plays a clip once on the interface's channel, also while the listener is paused.
    void PlayInterface(const AudioClip* clip, float volume = 1);

    float ListenerVolume() const { return listenerVolume; }
    void SetListenerVolume(float volume) { listenerVolume = Clamp01(volume); }
    bool IsPaused() const { return paused; }
    /// Every sound waits where it is, but for those that ignore the pause.
    void SetPaused(bool on) { paused = on; }
    /// Glides to the snapshot's mix in real time. A missing snapshot is skipped.
    void BlendTo(const AudioSnapshot* snapshot, float seconds);
    /// The snapshot last blended to; null before the first.
    const AudioSnapshot* Snapshot() const { return target; }

    /// How often the clip has been started so far.
    int TimesPlayed(const AudioClip& clip) const;
    /// Every clip started so far, with how often.
    std::map<const AudioClip*, int> TimesPlayed() const;

private:
    friend class AudioSource;
    friend class AudioListener;

    struct Voice {
        std::uint32_t id = 0;
        const AudioClip* clip = nullptr;
        int take = 0;
        double seconds = 0;
        float share = 1;
        bool isOneShot = true;
        bool isNew = true;                    ///< Started in this frame, so no time has passed for it.
        const AudioSource* source = nullptr;  ///< A source stops its voices when it is disabled.
        SoundStyle ownStyle;                  ///< This and `ownPosition` serve a voice without a source.
        Vec3 ownPosition{0};

        const SoundStyle& Style() const;
    };

    struct ClipState {
        int timesPlayed = 0;
        std::vector<std::shared_ptr<const Samples>> takes;  ///< Read when first heard.
    };

    Voice& Start(const AudioClip& clip);
    const Voice* ClipVoiceOf(const AudioSource& source) const;
    bool HasVoiceOf(const AudioSource& source) const;
    void StopClipOf(const AudioSource& source);
    void StopAllOf(const AudioSource& source);

    void Step();
    /// False once the voice has run out.
    bool Advance(Voice& voice, float seconds) const;
    void Submit();
    MixerVoice Place(const Voice& voice) const;
    const std::shared_ptr<const Samples>& SamplesOf(const Voice& voice);

    std::vector<Voice> voices;
    std::vector<const SceneObject*> listeners;
    std::map<const AudioClip*, ClipState> clips;
    std::uint32_t lastVoiceId = 0;
    float listenerVolume = 1;
    bool paused = false;

    ChannelMixes channels;
    const AudioSnapshot* target = nullptr;
    float blendSecondsLeft = 0;

    std::shared_ptr<Mixer> mixer;
    std::filesystem::path soundFolder;
    std::vector<MixerVoice> audible;
};

}  // namespace hm
