/*
 * Provides sample counts, scaling, a seeded random source, a slow random drift and a sweepable
 * filter, all working at `kRate`. A `Drift` only refers to its `Dice`, which must outlive it, and
 * drifts that share one draw from the same sequence. The same seed and order of draws therefore
 * give the same values.
 */
#pragma once

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <numbers>
#include <string_view>
#include <vector>

#include "platform/audio/SampleRate.h"

/// The building blocks of the synthesiser.
namespace hm::synth {

using Signal = std::vector<float>;

inline constexpr float kRate = kSampleRate;
inline constexpr float kTurn = 2 * std::numbers::pi_v<float>;

inline std::size_t SamplesIn(float seconds) {
    return static_cast<std::size_t>(std::lround(std::max(seconds, 0.0f) * kRate));
}

/// Scales the signal so that its largest sample is `peak`.
inline void Normalise(Signal& signal, float peak) {
    float largest = 0;
    for (float sample : signal) largest = std::max(largest, std::abs(sample));
    // Silence stays silence; dividing by its peak would fill the signal with NaN.
    if (largest == 0) return;
    for (float& sample : signal) sample *= peak / largest;
}

class Dice {
public:
    explicit Dice(std::string_view seed) {
        for (unsigned char letter : seed) state = state * 131 + letter;
    }

    /// Within [-1, 1).
    float Roll() {
        state = state * 6364136223846793005u + 1442695040888963407u;
        // The top 24 bits fit a float exactly, so the largest result is just below 1 and rounding
        // cannot reach it.
        return static_cast<float>(state >> 40) / (1 << 23) - 1;
    }

private:
    std::uint64_t state = 1;
};

/// A value within [-1, 1] that glides to a new random target `hz` times a second.
class Drift {
public:
    Drift(Dice& dice, float hz) : dice(dice), step(hz / kRate), from(dice.Roll()), to(dice.Roll()) {}

    float Next() {
        share += step;
        if (share >= 1) {
            share = 0;
            from = to;
            to = dice.Roll();
        }
        // The weight has no slope at 0 and 1, so the glide has no kink where a new target takes
        // over.
        return from + (to - from) * share * share * (3 - 2 * share);
    }

private:
    Dice& dice;
    float step, from, to;
    float share = 0;
};

/// A two-pole state-variable filter, which stays stable while it is being swept.
class Filter {
public:
    struct Output {
        float low, band, high;
    };

    void Tune(float hz, float sharpness = std::numbers::sqrt2_v<float> / 2) {
        // The upper limit stays under half the sample rate, where the tangent runs off to
        // infinity.
        gain = std::tan(kTurn / 2 * std::clamp(hz, 5.0f, 0.47f * kRate) / kRate);
        damping = 1 / sharpness;
        scale = 1 / (1 + gain * (gain + damping));
    }

    Output Pass(float input) {
        const float high = (input - (damping + gain) * bandState - lowState) * scale;
        const float band = gain * high + bandState;
        const float low = gain * band + lowState;
        bandState = gain * high + band;
        lowState = gain * band + low;
        // Scaled so that the centre of the band passes at level 1, whatever the sharpness.
        return {low, band * damping, high};
    }

private:
    float gain = 0, damping = 1, scale = 1;
    float bandState = 0, lowState = 0;
};

}  // namespace hm::synth
