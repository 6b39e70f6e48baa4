/*
 * Reads sound recipes from data and checks their numbers on the way in. The `Describe` functions
 * tie field names to members, many with a range check from `Within`. Curves, sways and notes have
 * a written form of their own, which the `ReadValue` overloads parse. Whatever doesn't fit is
 * reported to the reader at the node where it stands.
 */
#include "platform/audio/SoundRecipe.h"

#include <fmt/core.h>

#include <cmath>
#include <sstream>

namespace hm {
namespace {

/// A field check: the number, or each number of the list, lies within the bounds, given in thousandths.
template <int Least, int Most>
void Within(Reader& reader, const Node& node) {
    // For a list, the entries are checked here and the list node itself then leaves at the scalar
    // test.
    for (const Node& item : node.Items()) Within<Least, Most>(reader, item);
    if (!node.IsScalar()) return;
    float value = 0;
    ReadValue(reader, node, value);
    reader.Expect(value >= Least / 1000.0f && value <= Most / 1000.0f, node,
                  fmt::format("a number from {} to {}", Least / 1000.0f, Most / 1000.0f));
}

constexpr FieldCheck kShare = Within<0, 1'000>;
constexpr FieldCheck kFactor = Within<0, 50'000>;
constexpr FieldCheck kMoment = Within<0, 120'000>;
// Begins at 0.001, so data can't state a length of 0; a default of 0, as in `seconds` or `decay`,
// holds only while the field is left out.
constexpr FieldCheck kLength = Within<1, 120'000>;
constexpr FieldCheck kHertz = Within<100, 15'000'000>;

// Frequency of a note in equal temperament, 0 for the rest `-`, or nothing if the word is no note.
// The word must not be empty, since its first and last characters are looked at unasked.
std::optional<float> NoteHz(std::string_view word) {
    // A letter's index is its distance from C in semitones; the dots hold the places of the
    // altered notes.
    constexpr std::string_view kScale = "C.D.EF.G.A.B";
    // A4, the 440 Hz reference, in semitones above C0.
    constexpr int kConcertA = 4 * 12 + 9;
    if (word == "-") return 0;
    const bool altered = word.size() == 3 && (word[1] == '#' || word[1] == 'b');
    const bool known = word[0] >= 'A' && word[0] <= 'G' && word.back() >= '0' && word.back() <= '8';
    // The length must be 2, or 3 with a sharp or flat, so `A10` or `Ax4` is turned down.
    if (!known || word.size() != 2u + altered) return std::nullopt;
    // For `Eb4`: E is 4, octave 4 adds 48, the flat takes 1, which makes 51. That is 6 below 57,
    // so the result is 440 * 2^(-6/12), about 311 Hz.
    int semitones = static_cast<int>(kScale.find(word[0])) + 12 * (word.back() - '0');
    if (altered) semitones += word[1] == '#' ? 1 : -1;
    return 440 * std::exp2(static_cast<float>(semitones - kConcertA) / 12);
}

}  // namespace

void ReadValue(Reader& reader, const Node& node, SoundCurve& curve) {
    if (node.IsScalar()) {
        // Replaces whatever default the curve had, such as the 440 of `hz`, by a single value to
        // read into.
        curve.values.assign(1, 0);
        ReadValue(reader, node, curve.values[0]);
    } else if (reader.Expect(!node.Items().empty(), node, "a number or a list of numbers")) {
        // An empty list doesn't get this far, because an empty curve would mean "not used".
        ReadValue(reader, node, curve.values);
    }
}

void ReadValue(Reader& reader, const Node& node, SoundSway& sway) {
    Vec2 numbers(0);
    ReadValue(reader, node, numbers);
    if (reader.Expect(numbers.x >= 0 && numbers.y >= 0 && numbers.y <= 1, node,
                      "[hertz, depth from 0 to 1]")) {
        // Assigned only once both numbers have passed, so a refused sway keeps its former value.
        sway = {numbers.x, numbers.y};
    }
}

void ReadValue(Reader& reader, const Node& node, SoundNotes& notes) {
    if (!reader.Expect(node.IsScalar(), node, "notes such as 'A3 C#4 - Eb4'")) return;
    std::istringstream words(node.Text());
    for (std::string word; words >> word;) {
        const std::optional<float> hz = NoteHz(word);
        if (!hz) return reader.Error(node, fmt::format("'{}' is no note", word));
        // Adds to what is already there. A bad word ends the reading, but the notes before it
        // stay.
        notes.hz.push_back(*hz);
    }
}

// Bounds written out here are in thousandths as well: `sharpness` runs from 0.3 to 1000, `fade`
// from 0 to 2. The sways and notes carry no check because their `ReadValue` makes its own.
void SoundLayer::Describe(Fields<SoundLayer>& fields) {
    fields.Field("wave", &SoundLayer::wave)
        .Field("hz", &SoundLayer::hz, kHertz)
        .Field("partials", &SoundLayer::partials, kFactor)
        .Field("level", &SoundLayer::level, kFactor)
        .Field("at", &SoundLayer::at, kMoment)
        .Field("seconds", &SoundLayer::seconds, kLength)
        .Field("attack", &SoundLayer::attack, kLength)
        .Field("decay", &SoundLayer::decay, kLength)
        .Field("shape", &SoundLayer::shape, kFactor)
        .Field("lowpass", &SoundLayer::lowpass, kHertz)
        .Field("highpass", &SoundLayer::highpass, kHertz)
        .Field("bandpass", &SoundLayer::bandpass, kHertz)
        .Field("resonances", &SoundLayer::resonances, kHertz)
        .Field("sharpness", &SoundLayer::sharpness, Within<300, 1'000'000>)
        .Field("drive", &SoundLayer::drive, kFactor)
        .Field("vibrato", &SoundLayer::vibrato)
        .Field("wander", &SoundLayer::wander)
        .Field("tremolo", &SoundLayer::tremolo)
        .Field("flutter", &SoundLayer::flutter)
        .Field("notes", &SoundLayer::notes)
        .Field("repeat", &SoundLayer::repeat, Within<1'000, 1'000'000>)
        .Field("every", &SoundLayer::every, kMoment)
        .Field("scatter", &SoundLayer::scatter, kShare)
        .Field("fade", &SoundLayer::fade, Within<0, 2'000>);
}

void SoundRecipe::Describe(Fields<SoundRecipe>& fields) {
    fields.Field("seconds", &SoundRecipe::seconds, kLength)
        .Field("loop", &SoundRecipe::loop)
        .Field("takes", &SoundRecipe::takes, Within<1'000, 9'000>)
        .Field("peak", &SoundRecipe::peak, Within<10, 950>)
        .Field("echo", &SoundRecipe::echo, kShare)
        .Field("echoSeconds", &SoundRecipe::echoSeconds, Within<100, 20'000>)
        .Field("layers", &SoundRecipe::layers);
}

}  // namespace hm
