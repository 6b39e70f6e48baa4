#pragma once

#include <memory>
#include <mutex>

#include "platform/audio/Wav.h"

namespace hm {

/// One sound as it is to be heard now.
struct MixerVoice {
    std::uint32_t id = 0;
    std::shared_ptr<const Samples> samples;
    float seconds = 0;  ///< Where in the clip a voice with a new id begins.
    float pitch = 1;    ///< Playback speed; below 0 the clip runs backwards.
    float left = 0, right = 0;
    float brightness = 1;  ///< From 1, unfiltered, down to 0, muffled to nothing.
    bool loop = false;
};

/// Adds voices up into stereo samples. The game thread says what is to be heard, a device thread or an
/// offline recorder renders it; nothing flows back, so the game runs the same with or without either.
class Mixer {
public:
    static constexpr std::size_t kMostVoices = 48;

    Mixer();

    /// Voices that are no longer listed fade out; changes of level glide, so that nothing clicks.
    void Submit(std::span<const MixerVoice> wanted);
    /// Fills `stereo` with interleaved left and right samples within [-1, 1]. Neither allocates nor frees.
    void Render(std::span<float> stereo);

private:
    struct Playing {
        MixerVoice voice;
        double cursor = 0;  ///< In samples.
        float left = 0, right = 0;
        float filtered = 0;
        bool wanted = true;
        bool finished = false;
    };

    void Start(const MixerVoice& voice);
    static void Drop(Playing& playing);
    static void Add(Playing& playing, std::span<float> stereo);
    void Limit(std::span<float> stereo);

    std::mutex mutex;
    std::vector<Playing> voices;
    float limiterGain = 1;
};

}  // namespace hm
