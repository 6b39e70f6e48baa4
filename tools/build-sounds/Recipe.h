#pragma once

#include <filesystem>
#include <string>
#include <vector>

namespace hm::synth {

/// Values spread evenly over a stroke's length; one value is a constant, none means "not used".
using Curve = std::vector<float>;

enum class Wave { Sine, Triangle, Saw, Square, Noise, Rumble, Pulses, Crackle };

struct Wobble {
    float hz = 0;
    float depth = 0;
};

/// One voice of a recipe, struck once or several times.
struct Layer {
    Wave wave = Wave::Sine;
    Curve hz{440};                ///< Pitch; for pulses and crackle, how many a second.
    std::vector<float> partials;  ///< Further sines at these multiples of the pitch, each fainter and shorter.
    float level = 1;              ///< Peak against the other layers.

    float at = 0;       ///< Seconds until the first stroke.
    float seconds = 0;  ///< Length of a stroke; 0 is the rest of the clip.
    float attack = 0.001f;
    float decay = 0;  ///< Seconds in which the level falls to about a third; 0 holds it.
    Curve shape;      ///< Level over the stroke.

    Curve lowpass, highpass, bandpass;
    std::vector<float> resonances;  ///< Parallel band filters, in hertz: a body, a pipe, a throat.
    float sharpness = 2;            ///< Quality factor of `bandpass` and `resonances`.
    float drive = 0;                ///< Distortion.

    Wobble vibrato;  ///< Regular sway of pitch and `bandpass`.
    Wobble wander;   ///< Random sway of pitch and `bandpass`.
    Wobble tremolo;  ///< Regular sway of the level.
    Wobble flutter;  ///< Random sway of the level.

    std::vector<float> notes;  ///< One stroke each, in hertz; 0 is a rest.
    int repeat = 1;
    float every = 0;    ///< Seconds between strokes.
    float scatter = 0;  ///< Random change of each stroke's time, pitch and level, from 0 to 1.
    float fade = 1;     ///< Level of each stroke against the one before.
};

struct Recipe {
    std::string name;
    float seconds = 1;
    bool loop = false;
    float peak = 0.7f;
    float echo = 0;  ///< Share of reverberation.
    float echoSeconds = 1;
    float transpose = 1;  ///< Factor on every frequency.
    std::vector<Layer> layers;
};

/// Throws `std::runtime_error` naming file, line and field of the first mistake.
std::vector<Recipe> ReadRecipes(const std::filesystem::path& file);

}  // namespace hm::synth
