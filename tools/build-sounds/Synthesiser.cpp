/*
 * Renders one take of a clip from its recipe. `Synthesise` goes through the layers in order: one
 * that lasts all through a loop becomes a single long stroke with its ends blended, others become
 * separate strokes laid into the clip. A `Stroke` runs oscillator, filters and envelope sample by
 * sample; the layers are then levelled, summed, given a room and scaled to the recipe's peak. One
 * `Dice` is passed by reference through all of it, so adding, dropping or reordering a draw
 * changes the noise that follows.
 */
#include "Synthesiser.h"

#include <array>

#include "Signal.h"

namespace hm::synth {
namespace {

using Wave = SoundLayer::Wave;

/// Takes are spread over this range of pitch, around the recipe's own.
constexpr float kTakeSpread = 0.16f;
constexpr float kReleaseSeconds = 0.02f;
constexpr float kLoopOverlapSeconds = 0.4f;
constexpr float kLowestHz = 25;
constexpr std::size_t kSamplesPerTuning = 16;

// Reads a curve at a share of its length: {200, 400, 100} at 0.75 lands at place 1.5 and gives
// 250. Shares above 1 hold the last value, which the overhang of a loop relies on. The curve must
// not be empty.
float ValueAt(const SoundCurve& over, float share) {
    const std::vector<float>& curve = over.values;
    const float place = std::min(share, 1.0f) * static_cast<float>(curve.size() - 1);
    const auto index = static_cast<std::size_t>(place);
    return std::lerp(curve[index], curve[std::min(index + 1, curve.size() - 1)], place - index);
}

float Sine(double turns) {
    return std::sin(kTurn * static_cast<float>(turns - std::floor(turns)));
}

/// A falling edge rounded over one sample, which keeps its overtones from folding back as noise.
float Saw(double turns, float step) {
    const auto phase = static_cast<float>(turns - std::floor(turns));
    float value = 2 * phase - 1;
    // Both corrections pull the value to 0 where the fall happens. With a step of 0.01, phase
    // 0.995 goes from 0.99 to 0.74.
    if (phase < step) value += (1 - phase / step) * (1 - phase / step);
    if (phase > 1 - step) value -= (1 + (phase - 1) / step) * (1 + (phase - 1) / step);
    return value;
}

bool IsPitched(Wave wave) {
    return wave != Wave::Noise && wave != Wave::Rumble && wave != Wave::Crackle;
}

/// One sounding of a layer.
class Stroke {
public:
    /// `pitch` scales the wave and `colour` the filters; curves span `seconds`.
    Stroke(const SoundLayer& layer, Dice& dice, float seconds, float pitch, float colour)
        : layer(layer),
          dice(dice),
          seconds(seconds),
          pitch(pitch),
          colour(colour),
          wander(dice, layer.wander.hz),
          flutter(dice, layer.flutter.hz),
          resonances(layer.resonances.size()) {
        for (std::size_t i = 0; i < resonances.size(); ++i) {
            resonances[i].Tune(layer.resonances[i] * colour, layer.sharpness);
        }
    }

    // Phase, filter memory and drifts run on inside the object, so each sounding needs a `Stroke`
    // of its own. `count` may reach beyond `seconds`.
    Signal Render(std::size_t count) {
        Signal signal(count);
        for (std::size_t i = 0; i < count; ++i) {
            const float time = i / kRate;
            const float sway =
                1 + layer.vibrato.depth * Sine(time * layer.vibrato.hz) + layer.wander.depth * wander.Next();
            // Zero counts as a multiple, so the filters are tuned before the first sample passes.
            if (i % kSamplesPerTuning == 0) Tune(time / seconds, sway);
            const float step = ValueAt(layer.hz, time / seconds) * pitch * sway / kRate;
            signal[i] = Filtered(Oscillate(step, time)) * Envelope(time);
        }
        if (layer.drive > 0) {
            // Brings the signal to a known peak first, so that `drive` bends a quiet filtered
            // sound as much as a loud one.
            Normalise(signal, 1 + layer.drive);
            for (float& sample : signal) sample = std::tanh(sample);
        }
        return signal;
    }

private:
    void Tune(float share, float sway) {
        if (!layer.lowpass.values.empty()) lowpass.Tune(ValueAt(layer.lowpass, share) * colour);
        if (!layer.highpass.values.empty()) highpass.Tune(ValueAt(layer.highpass, share) * colour);
        if (!layer.bandpass.values.empty()) {
            bandpass.Tune(ValueAt(layer.bandpass, share) * colour * sway, layer.sharpness);
        }
    }

    float Oscillate(float step, float time) {
        const double before = turns;
        // Adding up steps, instead of multiplying time by pitch, keeps the wave unbroken when the
        // pitch moves.
        turns += step;
        switch (layer.wave) {
            case Wave::Sine: return Sine(turns) + Partials(step, time);
            case Wave::Triangle: return 4 * static_cast<float>(std::abs(turns - std::floor(turns) - 0.5)) - 1;
            case Wave::Saw: return Saw(turns, step);
            // Two saws half a turn apart: their slopes cancel and leave -1 in the first half of
            // the turn and 1 in the second.
            case Wave::Square: return Saw(turns, step) - Saw(turns + 0.5, step);
            case Wave::Noise: return dice.Roll();
            case Wave::Rumble: return rumble = 0.985f * rumble + dice.Roll();
            case Wave::Pulses: return std::floor(turns) != std::floor(before) ? 1 + 0.3f * dice.Roll() : 0;
            // `step` is the chance of a click in this sample, so 20 Hz gives about 20 a second.
            // The product of two rolls makes faint clicks commoner than loud ones.
            case Wave::Crackle: return std::abs(dice.Roll()) < step ? dice.Roll() * dice.Roll() : 0;
        }
        return 0;
    }

    float Partials(float step, float time) const {
        float sum = 0;
        for (std::size_t i = 0; i < layer.partials.size(); ++i) {
            // Beyond half the sample rate a partial would fold back as a false tone.
            if (step * layer.partials[i] > 0.45f) continue;
            const float dying = layer.decay > 0 ? std::exp(-0.6f * (i + 1) * time / layer.decay) : 1;
            sum += Sine(turns * layer.partials[i]) * dying / (i + 1.6f);
        }
        return sum;
    }

    float Filtered(float sample) {
        if (!resonances.empty()) {
            float sum = 0;
            for (Filter& resonance : resonances) sum += resonance.Pass(sample).band;
            sample = sum;
        }
        if (!layer.bandpass.values.empty()) sample = bandpass.Pass(sample).band;
        if (!layer.lowpass.values.empty()) sample = lowpass.Pass(sample).low;
        if (!layer.highpass.values.empty()) sample = highpass.Pass(sample).high;
        return sample;
    }

    float Envelope(float time) {
        float level = time < layer.attack ? time / layer.attack : 1;
        // Starts from 1 as the attack ends, so there is no jump; one `decay` later the factor is
        // 1/e, about 0.37.
        if (layer.decay > 0 && time > layer.attack) level *= std::exp((layer.attack - time) / layer.decay);
        if (!layer.shape.values.empty()) level *= ValueAt(layer.shape, time / seconds);
        // Tremolo and flutter only take away: a depth of 0.4 moves the level between 0.6 and 1.
        level *= 1 - layer.tremolo.depth * (1 + Sine(time * layer.tremolo.hz)) / 2;
        return level * (1 - layer.flutter.depth * (1 + flutter.Next()) / 2);
    }

    const SoundLayer& layer;
    Dice& dice;
    float seconds, pitch, colour;
    Drift wander, flutter;
    Filter lowpass, highpass, bandpass;
    std::vector<Filter> resonances;
    double turns = 0;
    float rumble = 0;
};

void FadeOut(Signal& signal, float seconds) {
    // Limited to a quarter so that short signals keep their body. The last sample is multiplied by
    // exactly 0.
    const std::size_t count = std::min(SamplesIn(seconds), signal.size() / 4);
    for (std::size_t i = 0; i < count; ++i) signal[signal.size() - 1 - i] *= static_cast<float>(i) / count;
}

/// A layer that sounds all through a loop: its overhang is blended into its start.
Signal RenderEndless(const SoundRecipe& recipe, const SoundLayer& layer, Dice& dice, float transpose) {
    const std::size_t count = SamplesIn(recipe.seconds);
    const std::size_t overlap = std::min(SamplesIn(kLoopOverlapSeconds), count / 2);
    float pitch = transpose;
    if (IsPitched(layer.wave)) {
        // A whole number of cycles meets itself in phase.
        const float cycles = layer.hz.values[0] * pitch * recipe.seconds;
        // A loop of 100.4 cycles is tuned to 100. The lower limit of one cycle keeps a very slow
        // wave from being tuned to 0 and standing still.
        pitch *= std::max(std::round(cycles), 1.0f) / cycles;
    }
    Signal signal = Stroke(layer, dice, recipe.seconds, pitch, transpose).Render(count + overlap);
    for (std::size_t i = 0; i < overlap; ++i) {
        const float share = static_cast<float>(i) / overlap;
        // The first sample is purely the overhang, which follows on from the loop's last sample.
        // Pitched waves meet in phase, so plain shares add up to 1; unrelated noise adds by power,
        // and a straight blend would dip in the middle.
        signal[i] = IsPitched(layer.wave)
                        ? std::lerp(signal[count + i], signal[i], share)
                        : signal[i] * std::sqrt(share) + signal[count + i] * std::sqrt(1 - share);
    }
    signal.resize(count);
    return signal;
}

/// Strokes that run past the end of a loop go on at its start.
Signal RenderStrokes(const SoundRecipe& recipe, const SoundLayer& layer, Dice& dice, float transpose) {
    Signal signal(SamplesIn(recipe.seconds));
    const float seconds = layer.seconds > 0 ? layer.seconds : recipe.seconds - layer.at;
    const std::size_t strokes = layer.repeat * std::max<std::size_t>(layer.notes.hz.size(), 1);
    for (std::size_t number = 0; number < strokes; ++number) {
        const float note =
            layer.notes.hz.empty() ? layer.hz.values[0] : layer.notes.hz[number % layer.notes.hz.size()];
        // A rest still uses up its number, so the next note keeps its time.
        if (note == 0) continue;
        const float colour = transpose * (1 + 0.3f * layer.scatter * dice.Roll());
        // Scales the whole pitch curve so that it starts at the note: {440, 220} with note 330
        // runs from 330 to 165. Scatter is left out for notes, which would otherwise go out of
        // tune.
        const float pitch = (layer.notes.hz.empty() ? colour : transpose) * note / layer.hz.values[0];
        const float level = std::pow(layer.fade, number) * (1 - 0.7f * layer.scatter * std::abs(dice.Roll()));
        // Stays within half an interval, so strokes cannot overtake their neighbours.
        const float lateness = number == 0 ? 0 : 0.5f * layer.scatter * dice.Roll();
        const std::size_t start = SamplesIn(layer.at + (number + lateness) * layer.every);

        Signal stroke = Stroke(layer, dice, seconds, pitch, colour).Render(SamplesIn(seconds));
        FadeOut(stroke, kReleaseSeconds);
        for (std::size_t i = 0; i < stroke.size() && (recipe.loop || start + i < signal.size()); ++i) {
            signal[(start + i) % signal.size()] += stroke[i] * level;
        }
    }
    return signal;
}

/// Eight delay lines that feed each other through a reflection, each a little duller every time round.
void Reverberate(Signal& signal, float share, float seconds) {
    constexpr std::array<std::size_t, 8> kLengths{743, 947, 1171, 1423, 1699, 1973, 2309, 2663};
    constexpr float kBrightness = 0.55f;
    std::array<Signal, kLengths.size()> lines;
    std::array<float, kLengths.size()> feedback{}, dulled{};
    for (std::size_t n = 0; n < lines.size(); ++n) {
        lines[n].resize(kLengths[n]);
        // Chosen so that the sound falls to a thousandth in `seconds`: a line of 0.05 s with a
        // time of 1 s keeps about 0.71 a pass, over 20 passes.
        feedback[n] = std::pow(0.001f, kLengths[n] / kRate / seconds);
    }
    for (std::size_t i = 0; i < signal.size(); ++i) {
        float sum = 0, wet = 0;
        for (std::size_t n = 0; n < lines.size(); ++n) {
            dulled[n] += kBrightness * (lines[n][i % kLengths[n]] * feedback[n] - dulled[n]);
            sum += dulled[n];
            wet += n % 2 ? dulled[n] : -dulled[n];
        }
        // A separate loop, because the reflection needs the sum of all lines before any is
        // written. Taking off twice the average keeps the energy, so the fall comes from
        // `feedback` and the dulling alone.
        for (std::size_t n = 0; n < lines.size(); ++n) {
            lines[n][i % kLengths[n]] = signal[i] + dulled[n] - sum * 2 / lines.size();
        }
        signal[i] = std::lerp(signal[i], wet * 0.4f, share);
    }
}

void AddRoom(const SoundRecipe& recipe, Signal& signal) {
    if (recipe.echo > 0) Reverberate(signal, recipe.echo, recipe.echoSeconds);
    Filter offsetRemover;
    offsetRemover.Tune(kLowestHz);
    for (float& sample : signal) sample = offsetRemover.Pass(sample).high;
}

}  // namespace

Signal Synthesise(const AudioClip& clip, int take) {
    const SoundRecipe& recipe = clip.Recipe();
    // Four takes get 0.94, 0.98, 1.02 and 1.06; a single take lies in the middle at 1.
    const float transpose = 1 + kTakeSpread * ((take + 0.5f) / recipe.takes - 0.5f);
    const std::size_t count = SamplesIn(recipe.seconds);
    Signal mix(count);
    Dice dice(clip.FileName(take));
    for (const SoundLayer& layer : recipe.layers) {
        const bool endless = recipe.loop && layer.seconds == 0;
        Signal signal = endless ? RenderEndless(recipe, layer, dice, transpose)
                                : RenderStrokes(recipe, layer, dice, transpose);
        // Evens out what filters and overlapping strokes did to the peak, so that `level` compares
        // layers directly.
        Normalise(signal, layer.level);
        for (std::size_t i = 0; i < count; ++i) mix[i] += signal[i];
    }

    if (recipe.loop) {
        // The room first hears the end of the loop, so that its echo carries over the joint.
        const std::size_t leadIn = SamplesIn(2 * recipe.echoSeconds);
        Signal extended(leadIn + count);
        // Shifted so that index `leadIn` falls on sample 0 of the loop: with 100 samples and a
        // lead-in of 250 it begins at sample 50. Adding `count` first keeps the unsigned
        // difference from wrapping.
        for (std::size_t i = 0; i < extended.size(); ++i)
            extended[i] = mix[(i + count - leadIn % count) % count];
        AddRoom(recipe, extended);
        mix.assign(extended.begin() + leadIn, extended.end());
    } else {
        AddRoom(recipe, mix);
        FadeOut(mix, recipe.seconds * 0.15f);
    }
    // Comes last, since room and fade change the peak.
    Normalise(mix, recipe.peak);
    return mix;
}

}  // namespace hm::synth
