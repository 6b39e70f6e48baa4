#include <cmath>

#include "autoplay/Player.h"
#include "autoplay/Vocabulary.h"

namespace hm::autoplay {
namespace {

constexpr float kDefaultPatience = 15;

struct Verdict {
    bool holds;
    std::string found;
};

Probe::Read TakeProbe(Words& words) {
    const std::string& name = words.Text();
    if (!Probe::All().contains(name)) Fail("there is no probe '{}'", name);
    return Probe::All()[name];
}

bool Compare(const std::string& found, Words& words) {
    constexpr float kRounding = 1e-3f;
    const float number = ParseNumber(found).value_or(NAN);
    if (words.Take("contains")) return found.find(words.Text()) != std::string::npos;
    if (words.Take("above")) return number > words.Number();
    if (words.Take("below")) return number < words.Number();
    if (words.Take("at-least")) return number >= words.Number();
    if (words.Take("at-most")) return number <= words.Number();
    if (!words.Take("is")) return found == "true";
    const std::string& wanted = words.Text();
    const float tolerance = words.NumberAfter("give-or-take", kRounding);
    return found == wanted || std::abs(number - ParseNumber(wanted).value_or(NAN)) <= tolerance;
}

/// `[not] PROBE [COMPARISON]`. A probe that cannot be read satisfies no condition, negated or not.
Verdict Judge(Player& player, Words& words) {
    const bool negated = words.Take("not");
    const Probe::Read read = TakeProbe(words);
    std::string found;
    try {
        found = read(player, words);
    } catch (const StepFailure& failure) {
        Compare("", words);
        return {false, failure.what()};
    }
    return {Compare(found, words) != negated, fmt::format("found '{}'", found)};
}

const Verb kExpect("expect", [](Player& player, Words& words) {
    if (const Verdict verdict = Judge(player, words); !verdict.holds) Fail("{}", verdict.found);
});

const Verb kUntil("until", [](Player& player, Words& words) {
    const Words condition = words;
    Verdict verdict = Judge(player, words);
    const float seconds = words.NumberAfter("within", kDefaultPatience);
    const auto holds = [&] {
        Words again = condition;
        return (verdict = Judge(player, again)).holds;
    };
    const double start = player.Clock();
    if (!player.WatchUntil(holds, seconds))
        Fail("within {} s: {} after {:.2f} s", seconds, verdict.found, player.Clock() - start);
});

const Verb kRemember("remember", [](Player& player, Words& words) {
    const std::string name = words.Text();
    player.remembered[name] = TakeProbe(words)(player, words);
});

const Verb kPrint("print",
                  [](Player& player, Words& words) { fmt::print("{}\n", TakeProbe(words)(player, words)); });

}  // namespace
}  // namespace hm::autoplay
