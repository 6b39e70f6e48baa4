#pragma once

#include <vector>

#include "platform/content/Fields.h"

namespace hm {

/// Values spread evenly over a stroke's length; in data one number or a list. Empty means "not used".
struct SoundCurve {
    std::vector<float> values;
};

/// In data `[hertz, depth]`, the depth from 0 to 1.
struct SoundSway {
    float hz = 0;
    float depth = 0;
};

/// Pitches in hertz, 0 for a rest; in data a text such as `A3 C#4 - Eb4`.
struct SoundNotes {
    std::vector<float> hz;
};

void ReadValue(Reader& reader, const Node& node, SoundCurve& curve);
void ReadValue(Reader& reader, const Node& node, SoundSway& sway);
void ReadValue(Reader& reader, const Node& node, SoundNotes& notes);

/// One voice of a recipe, struck once or several times.
struct SoundLayer {
    enum class Wave { Sine, Triangle, Saw, Square, Noise, Rumble, Pulses, Crackle };

    static void Describe(Fields<SoundLayer>& fields);

    Wave wave = Wave::Sine;
    SoundCurve hz{{440}};  ///< Pitch; for pulses and crackle, how many a second.
    std::vector<float>
        partials;     ///< Further sines at these multiples of the pitch, each fainter and shorter.
    float level = 1;  ///< Peak against the other layers.

    float at = 0;       ///< Seconds until the first stroke.
    float seconds = 0;  ///< Length of a stroke; 0 is the rest of the clip.
    float attack = 0.001f;
    float decay = 0;   ///< Seconds in which the level falls to about a third; 0 holds it.
    SoundCurve shape;  ///< Level over the stroke.

    SoundCurve lowpass, highpass, bandpass;
    std::vector<float> resonances;  ///< Parallel band filters, in hertz: a body, a pipe, a throat.
    float sharpness = 2;            ///< Quality factor of `bandpass` and `resonances`.
    float drive = 0;                ///< Distortion.

    SoundSway vibrato;  ///< Regular sway of the pitch and `bandpass`.
    SoundSway wander;   ///< Random sway of the pitch and `bandpass`.
    SoundSway tremolo;  ///< Regular sway of the level.
    SoundSway flutter;  ///< Random sway of the level.

    SoundNotes notes;  ///< One stroke each.
    int repeat = 1;
    float every = 0;    ///< Seconds between strokes.
    float scatter = 0;  ///< Random change of each stroke's time, pitch and level, from 0 to 1.
    float fade = 1;     ///< Level of each stroke against the one before.
};

/// What the sound builder makes a clip from.
struct SoundRecipe {
    static void Describe(Fields<SoundRecipe>& fields);

    float seconds = 1;
    bool loop = false;  ///< The end runs on into the start without a seam.
    int takes = 1;      ///< Renderings with other noise and a slightly other pitch, played in turn.
    float peak = 0.7f;
    float echo = 0;  ///< Share of reverberation.
    float echoSeconds = 1;
    std::vector<SoundLayer> layers;
};

}  // namespace hm
