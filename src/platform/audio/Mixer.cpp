#include "platform/audio/Mixer.h"

#include <algorithm>
#include <cmath>

#include "platform/audio/SampleRate.h"

namespace hm {
namespace {

/// Room for the wanted voices and as many that are fading out.
constexpr std::size_t kCapacity = 2 * Mixer::kMostVoices;
/// Share of the way to a new level covered each sample: about 4 ms to get most of the way.
constexpr float kGlide = 1 / (0.004f * kSampleRate);
constexpr float kSilence = 1e-4f;
/// The device runs a little behind the game, which so drops a voice just before its end is heard.
constexpr double kPlayOutSamples = 0.12 * kSampleRate;
constexpr float kCeiling = 0.97f;
constexpr float kLimiterRecovery = 1 / (0.25f * kSampleRate);
/// Keeps filters and levels that decay towards zero out of the slow subnormal range.
constexpr float kTiny = 1e-15f;

}  // namespace

Mixer::Mixer() {
    voices.reserve(kCapacity);
}

void Mixer::Submit(std::span<const MixerVoice> wanted) {
    const std::lock_guard lock(mutex);
    for (Playing& playing : voices) {
        const bool listed = std::ranges::find(wanted, playing.voice.id, &MixerVoice::id) != wanted.end();
        if (playing.wanted && !listed) Drop(playing);
    }
    std::erase_if(voices, [](const Playing& playing) { return playing.finished && !playing.wanted; });
    for (const MixerVoice& voice : wanted) {
        const auto known = std::ranges::find_if(
            voices, [&](const Playing& playing) { return playing.wanted && playing.voice.id == voice.id; });
        if (known != voices.end()) {
            known->voice = voice;
        } else if (voices.size() < kCapacity && voice.samples && !voice.samples->empty()) {
            Start(voice);
        }
    }
}

void Mixer::Start(const MixerVoice& voice) {
    const auto last = static_cast<double>(voice.samples->size() - 1);
    Playing& playing = voices.emplace_back(
        Playing{.voice = voice, .cursor = std::clamp<double>(voice.seconds * kSampleRate, 0, last)});
    // A clip starts at rest and must keep its attack; anywhere else the voice fades in.
    if (playing.cursor == 0 && !voice.loop) {
        playing.left = voice.left;
        playing.right = voice.right;
    }
}

void Mixer::Drop(Playing& playing) {
    playing.wanted = false;
    MixerVoice& voice = playing.voice;
    const double remaining = static_cast<double>(voice.samples->size()) - playing.cursor;
    if (voice.loop || remaining > kPlayOutSamples * voice.pitch) voice.left = voice.right = 0;
}

void Mixer::Render(std::span<float> stereo) {
    std::ranges::fill(stereo, 0.0f);
    const std::lock_guard lock(mutex);
    for (Playing& playing : voices) {
        if (!playing.finished) Add(playing, stereo);
    }
    Limit(stereo);
}

void Mixer::Add(Playing& playing, std::span<float> stereo) {
    const MixerVoice& voice = playing.voice;
    const Samples& samples = *voice.samples;
    const auto size = static_cast<double>(samples.size());
    for (std::size_t i = 0; i + 1 < stereo.size(); i += 2) {
        if (playing.cursor < 0 || playing.cursor >= size) {
            playing.finished = !voice.loop;
            if (playing.finished) return;
            playing.cursor -= std::floor(playing.cursor / size) * size;
        }
        const std::size_t index = std::min(static_cast<std::size_t>(playing.cursor), samples.size() - 1);
        const float here = samples[index];
        const float next = index + 1 < samples.size() ? samples[index + 1] : samples[0];
        const float sample = (here + (next - here) * static_cast<float>(playing.cursor - index)) / INT16_MAX;
        playing.cursor += voice.pitch;

        playing.filtered += voice.brightness * (sample + kTiny - playing.filtered);
        playing.left += kGlide * (voice.left + kTiny - playing.left);
        playing.right += kGlide * (voice.right + kTiny - playing.right);
        stereo[i] += playing.filtered * playing.left;
        stereo[i + 1] += playing.filtered * playing.right;
    }
    playing.finished = !playing.wanted && playing.left + playing.right < kSilence;
}

void Mixer::Limit(std::span<float> stereo) {
    for (std::size_t i = 0; i + 1 < stereo.size(); i += 2) {
        const float peak = std::max(std::abs(stereo[i]), std::abs(stereo[i + 1]));
        limiterGain += kLimiterRecovery * (1 - limiterGain);
        if (peak * limiterGain > kCeiling) limiterGain = kCeiling / peak;
        stereo[i] *= limiterGain;
        stereo[i + 1] *= limiterGain;
    }
}

}  // namespace hm
