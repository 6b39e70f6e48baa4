/*
 * Judges conditions about the game and builds the steps that check, await, store or print what a
 * probe reads. A condition names a probe, which takes its own words and returns a text; the
 * comparison then takes the words after it. Because everything reads from one shared position in
 * the step, each part must take exactly its own words, even when the probe fails, or the next part
 * would start at the wrong place.
 */
#include <cmath>
#include <regex>
#include <string>
#include <vector>

#include "autoplay/Player.h"
#include "autoplay/Vocabulary.h"

namespace hm::autoplay {
namespace {

constexpr float kDefaultPatience = 15;

// `found` holds what was read, or why it could not be, for the message of a failed step.
struct Verdict {
    bool holds;
    std::string found;
};

Probe::Read TakeProbe(Words& words) {
    const std::string& name = words.Text();
    if (!Probe::All().contains(name)) Fail("there is no probe '{}'", name);
    return Probe::All()[name];
}

/// The numbers in a text, and the words round them.
struct Numbered {
    std::vector<std::string> words;
    std::vector<float> numbers;
};

// "Wolf at 4 -2;" gives the numbers 4 and -2 and the words "Wolf at ", " " and ";". There is one
// more piece of words than there are numbers, and a piece may be empty.
Numbered Split(const std::string& text) {
    static const std::regex kNumber(R"(-?\d+(\.\d+)?)");
    Numbered split;
    std::size_t from = 0;
    for (auto match = std::sregex_iterator(text.begin(), text.end(), kNumber);
         match != std::sregex_iterator(); ++match) {
        split.words.push_back(text.substr(from, std::size_t(match->position()) - from));
        split.numbers.push_back(std::stof(match->str()));
        from = std::size_t(match->position() + match->length());
    }
    split.words.push_back(text.substr(from));
    return split;
}

/// Whether two texts say the same but for numbers within `tolerance` of each other, as a list of things and
/// where they stand does after they have settled by a little.
bool AlikeWithin(const std::string& found, const std::string& wanted, float tolerance) {
    const Numbered a = Split(found), b = Split(wanted);
    // Equal words also mean equally many numbers, so the loop can index both lists.
    if (a.words != b.words) return false;
    for (std::size_t i = 0; i < a.numbers.size(); ++i) {
        if (!(std::abs(a.numbers[i] - b.numbers[i]) <= tolerance)) return false;
    }
    return true;
}

bool Compare(const std::string& found, Words& words) {
    constexpr float kRounding = 1e-3f;
    // A text that is no number becomes NAN, for which each of the comparisons below is false.
    const float number = ParseNumber(found).value_or(NAN);
    if (words.Take("contains")) return found.find(words.Text()) != std::string::npos;
    if (words.Take("above")) return number > words.Number();
    if (words.Take("below")) return number < words.Number();
    if (words.Take("at-least")) return number >= words.Number();
    if (words.Take("at-most")) return number <= words.Number();
    // With no comparison the probe must read "true". The word that comes next, such as `within`,
    // is left for the caller.
    if (!words.Take("is")) return found == "true";
    const std::string& wanted = words.Text();
    // A result of -1 means that no tolerance was given. Then single numbers may differ by 0.001,
    // so 0.3004 passes for 0.3, but a text with several numbers must match exactly.
    const float given = words.NumberAfter("give-or-take", -1);
    const float tolerance = given < 0 ? kRounding : given;
    return found == wanted || std::abs(number - ParseNumber(wanted).value_or(NAN)) <= tolerance ||
           (given >= 0 && AlikeWithin(found, wanted, tolerance));
}

/// `[not] PROBE [COMPARISON]`. A probe that cannot be read satisfies no condition, negated or not.
Verdict Judge(Player& player, Words& words) {
    const bool negated = words.Take("not");
    const Probe::Read read = TakeProbe(words);
    std::string found;
    try {
        found = read(player, words);
    } catch (const StepFailure& failure) {
        // Called only to take the comparison's words, so that a `within` after them is found; its
        // result is dropped.
        Compare("", words);
        return {false, failure.what()};
    }
    return {Compare(found, words) != negated, fmt::format("found '{}'", found)};
}

const Verb kExpect("expect", [](Player& player, Words& words) {
    if (const Verdict verdict = Judge(player, words); !verdict.holds) Fail("{}", verdict.found);
});

const Verb kUntil("until", [](Player& player, Words& words) {
    // Kept from before the first reading, which moves `words` on to `within`. Each later reading
    // starts from a fresh copy.
    const Words condition = words;
    Verdict verdict = Judge(player, words);
    const float seconds = words.NumberAfter("within", kDefaultPatience);
    const auto holds = [&] {
        Words again = condition;
        // The verdict is stored outside, so that a timeout can report the last thing found.
        return (verdict = Judge(player, again)).holds;
    };
    const double start = player.Clock();
    if (!player.WatchUntil(holds, seconds))
        Fail("within {} s: {} after {:.2f} s", seconds, verdict.found, player.Clock() - start);
});

const Verb kRemember("remember", [](Player& player, Words& words) {
    const std::string name = words.Text();
    // The right side is evaluated first, so a probe that fails leaves an earlier text under this
    // name untouched.
    player.remembered[name] = TakeProbe(words)(player, words);
});

const Verb kPrint("print",
                  [](Player& player, Words& words) { fmt::print("{}\n", TakeProbe(words)(player, words)); });

}  // namespace
}  // namespace hm::autoplay
