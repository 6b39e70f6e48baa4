/*
 * Turns a YAML file of sound recipes into `Recipe` values, checking names, ranges and duplicates
 * on the way. Values travel as a `Field`, which pairs a node with its name so that a refusal can
 * tell both place and field. `ReadLayer` and `AddRecipe` build tables from field name to reader,
 * and `Read` picks the reader for each field it meets. A refusal is thrown as a YAML exception
 * from any depth and becomes a `std::runtime_error` in `ReadRecipes`, so the first mistake ends
 * the reading.
 */
#include "Recipe.h"

#include <fmt/core.h>
#include <yaml-cpp/yaml.h>

#include <cmath>
#include <functional>
#include <map>
#include <set>
#include <sstream>

namespace hm::synth {
namespace {

constexpr float kLongestSeconds = 120;
constexpr float kHighestHz = 15000;
/// Variants are spread over this range of pitch, around the recipe's own.
constexpr float kVariantSpread = 0.16f;

/// A value in the file with the name of the field that holds it.
struct Field {
    std::string name;
    YAML::Node node;

    [[noreturn]] void Refuse(std::string_view problem) const {
        throw YAML::Exception(node.Mark(), fmt::format("{}: {}", name, problem));
    }

    float Number(float least, float most) const {
        float value = 0;
        // Written as a negated range check so that NaN, which fails both comparisons, is refused
        // too.
        if (!YAML::convert<float>::decode(node, value) || !(value >= least && value <= most)) {
            Refuse(fmt::format("expected a number from {} to {}", least, most));
        }
        return value;
    }

    bool Flag() const {
        bool value = false;
        if (!YAML::convert<bool>::decode(node, value)) Refuse("expected true or false");
        return value;
    }

    std::vector<float> Numbers(float least, float most) const {
        // A single number counts as a list of one. An empty list is refused below, so a curve read
        // from the file holds at least one value, and an empty curve means that the field was left
        // out.
        if (!node.IsSequence()) return {Number(least, most)};
        std::vector<float> values;
        for (const YAML::Node& element : node) values.push_back(Field{name, element}.Number(least, most));
        if (values.empty()) Refuse("expected at least one number");
        return values;
    }

    Wobble AsWobble() const {
        const std::vector<float> values = Numbers(0, kHighestHz);
        // Both values passed the range for hertz, so the depth still needs its own limit: [5, 0.2]
        // is accepted, [5, 2] is not.
        if (values.size() != 2 || values[1] > 1) Refuse("expected [hertz, depth from 0 to 1]");
        return {values[0], values[1]};
    }

    Wave AsWave() const {
        static const std::map<std::string, Wave> kWaves{
            {"sine", Wave::Sine},     {"triangle", Wave::Triangle}, {"saw", Wave::Saw},
            {"square", Wave::Square}, {"noise", Wave::Noise},       {"rumble", Wave::Rumble},
            {"pulses", Wave::Pulses}, {"crackle", Wave::Crackle}};
        const auto wave = kWaves.find(node.Scalar());
        if (wave == kWaves.end()) Refuse("unknown wave");
        return wave->second;
    }

    std::vector<float> Notes() const {
        // A letter's place in this string is its distance from C in semitones, the dots being the
        // altered notes: D is 2, A is 9.
        constexpr std::string_view kScale = "C.D.EF.G.A.B";
        constexpr int kConcertA = 4 * 12 + 9;
        std::vector<float> notes;
        std::istringstream words(node.Scalar());
        for (std::string word; words >> word;) {
            if (word == "-") {
                notes.push_back(0);
                continue;
            }
            const bool altered = word.size() == 3 && (word[1] == '#' || word[1] == 'b');
            const bool known = word[0] >= 'A' && word[0] <= 'G' && word.back() >= '0' && word.back() <= '8';
            if (!known || word.size() != 2u + altered) Refuse(fmt::format("'{}' is no note", word));
            // Semitones are counted from C0, which makes A4 57. A3 gives 9 + 36 = 45, twelve
            // below, hence 220 Hz. Cb4 gives 0 + 48 - 1 = 47, the same as B3.
            int semitones = static_cast<int>(kScale.find(word[0])) + 12 * (word.back() - '0');
            if (altered) semitones += word[1] == '#' ? 1 : -1;
            notes.push_back(440 * std::exp2((semitones - kConcertA) / 12.0f));
        }
        if (notes.empty()) Refuse("expected notes such as 'A3 C#4 - Eb4'");
        return notes;
    }

    void ForEachField(const std::function<void(const Field&)>& read) const {
        if (!node.IsMap()) Refuse("expected fields");
        std::set<std::string> seen;
        for (const auto& entry : node) {
            const Field field{entry.first.Scalar(), entry.second};
            // yaml-cpp hands over repeated keys one by one, so without this check a later value
            // would quietly replace the earlier, and a second list of layers would be added to the
            // first.
            if (!seen.insert(field.name).second) field.Refuse("given twice");
            read(field);
        }
    }

    void Read(const std::map<std::string_view, std::function<void(const Field&)>>& readers) const {
        ForEachField([&](const Field& field) {
            const auto reader = readers.find(field.name);
            if (reader == readers.end()) field.Refuse("unknown field");
            reader->second(field);
        });
    }
};

// Makes a reader that stores a number, or a list where the target is a `Curve`; plain
// `std::vector<float>` members take that branch too, as `Curve` is an alias. The target is held by
// reference and must outlive the reader. Other types are cast, so 2.7 for an `int` becomes 2.
template <class T>
auto Into(T& target, float least, float most) {
    return [&target, least, most](const Field& field) {
        if constexpr (std::is_same_v<T, Curve>) {
            target = field.Numbers(least, most);
        } else {
            target = static_cast<T>(field.Number(least, most));
        }
    };
}

template <class T>
auto Into(T& target, T (Field::*read)() const) {
    return [&target, read](const Field& field) { target = (field.*read)(); };
}

// Fields left out keep the defaults of `Layer`. As `seconds` and `decay` are refused at 0, their 0
// can only come from there and marks them as not given.
Layer ReadLayer(const Field& source) {
    Layer layer;
    source.Read({{"wave", Into(layer.wave, &Field::AsWave)},
                 {"hz", Into(layer.hz, 0.1f, kHighestHz)},
                 {"partials", Into(layer.partials, 0.1f, 40)},
                 {"level", Into(layer.level, 0, 10)},
                 {"at", Into(layer.at, 0, kLongestSeconds)},
                 {"seconds", Into(layer.seconds, 0.001f, kLongestSeconds)},
                 {"attack", Into(layer.attack, 0.0002f, kLongestSeconds)},
                 {"decay", Into(layer.decay, 0.001f, kLongestSeconds)},
                 {"shape", Into(layer.shape, 0, 10)},
                 {"lowpass", Into(layer.lowpass, 10, kHighestHz)},
                 {"highpass", Into(layer.highpass, 10, kHighestHz)},
                 {"bandpass", Into(layer.bandpass, 10, kHighestHz)},
                 {"resonances", Into(layer.resonances, 10, kHighestHz)},
                 {"sharpness", Into(layer.sharpness, 0.3f, 1000)},
                 {"drive", Into(layer.drive, 0, 50)},
                 {"vibrato", Into(layer.vibrato, &Field::AsWobble)},
                 {"wander", Into(layer.wander, &Field::AsWobble)},
                 {"tremolo", Into(layer.tremolo, &Field::AsWobble)},
                 {"flutter", Into(layer.flutter, &Field::AsWobble)},
                 {"notes", Into(layer.notes, &Field::Notes)},
                 {"repeat", Into(layer.repeat, 1, 1000)},
                 {"every", Into(layer.every, 0, kLongestSeconds)},
                 {"scatter", Into(layer.scatter, 0, 1)},
                 {"fade", Into(layer.fade, 0, 2)}});
    return layer;
}

void AddRecipe(const Field& source, std::vector<Recipe>& recipes) {
    Recipe recipe{source.name};
    int variants = 1;
    const auto readLayers = [&](const Field& layers) {
        if (!layers.node.IsSequence()) layers.Refuse("expected a list");
        for (const YAML::Node& layer : layers.node) recipe.layers.push_back(ReadLayer({layers.name, layer}));
    };
    source.Read({{"seconds", Into(recipe.seconds, 0.01f, kLongestSeconds)},
                 {"loop", Into(recipe.loop, &Field::Flag)},
                 {"peak", Into(recipe.peak, 0.01f, 0.95f)},
                 {"echo", Into(recipe.echo, 0, 1)},
                 {"echoSeconds", Into(recipe.echoSeconds, 0.1f, 20)},
                 {"transpose", Into(recipe.transpose, 0.1f, 8)},
                 {"variants", Into(variants, 1, 9)},
                 {"layers", readLayers}});
    if (recipe.layers.empty()) source.Refuse("a recipe needs layers");
    if (variants == 1) return recipes.push_back(recipe);
    for (int number = 0; number < variants; ++number) {
        // Copies the local recipe, not an element of the vector, so the source stays put when the
        // vector grows.
        Recipe& variant = recipes.emplace_back(recipe);
        variant.name += std::to_string(number + 1);
        // Three variants get the factors 0.92, 1 and 1.08 on top of the recipe's own transpose. A
        // single variant has returned above, so the divisor is at least 1.
        variant.transpose *= 1 + kVariantSpread * (static_cast<float>(number) / (variants - 1) - 0.5f);
    }
}

}  // namespace

std::vector<Recipe> ReadRecipes(const std::filesystem::path& file) {
    std::vector<Recipe> recipes;
    try {
        Field{"recipes", YAML::LoadFile(file)}.ForEachField(
            [&](const Field& recipe) { AddRecipe(recipe, recipes); });
    } catch (const YAML::Exception& error) {
        // yaml-cpp counts lines from 0. A file that cannot be opened arrives here as well, since
        // `LoadFile` throws a subclass of the same exception.
        throw std::runtime_error(fmt::format("{}:{}: error: {}", file.string(), error.mark.line + 1, error.msg));
    }
    return recipes;
}

}  // namespace hm::synth
