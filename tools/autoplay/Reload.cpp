#include "autoplay/Reload.h"

#include <algorithm>

#include "autoplay/Errands.h"
#include "autoplay/Words.h"
#include "backends/json/JsonStore.h"

namespace hm::autoplay {
namespace {

/// For real numbers: what settles or is rounded on the way.
constexpr double kTolerance = 0.05;

/// A place in the save whose path contains one of these may differ.
constexpr std::string_view kPassing[] = {
    // Timers.
    "timer",
    "Timer",
    "Time",
    // Identifiers of instances.
    ".instanceID",
    ".obj",
};

bool IsEmptyRecord(const std::optional<StoredValue>& value) {
    const auto* record = value ? value->As<StoredRecord>() : nullptr;
    return record && std::ranges::any_of(*record, [](const auto& field) {
               const auto* entries = field.value.template As<StoredList>();
               return entries && entries->empty();
           });
}

bool IsExcused(const ValueDifference& difference) {
    const auto inPath = [&](std::string_view part) {
        return difference.path.find(part) != std::string::npos;
    };
    return std::ranges::any_of(kPassing, inPath) || (!difference.after && IsEmptyRecord(difference.before));
}

std::string Show(const std::optional<StoredValue>& value) {
    if (!value) return "nothing";
    KeyedValues alone;
    alone.Put("", *value);
    const Bytes file = JsonStoreFormat().Encode(alone);
    const std::string text(file.begin(), file.end());
    constexpr size_t kLongest = 400;
    const size_t from = text.find(':') + 1;
    return text.substr(from, std::min(text.rfind("\n}") - from, kLongest));
}

}  // namespace

bool MayReloadBefore(const Line& step) {
    return (step.words[0] == "use" || step.words[0] == "walk-to") && IsAtLeisure();
}

void Reload(Player& player) {
    const KeyedValues before = SaveRun(player);
    GoToMenu(player);
    ContinueRun(player);
    std::string faults;
    for (const ValueDifference& difference : Differences(before, SaveRun(player), kTolerance)) {
        if (IsExcused(difference)) continue;
        faults += fmt::format("\n    {}: {} became {}", difference.path, Show(difference.before),
                              Show(difference.after));
    }
    if (!faults.empty()) Fail("a reload before this step changed the run:{}", faults);
}

}  // namespace hm::autoplay
