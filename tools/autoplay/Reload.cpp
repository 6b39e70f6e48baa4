#include "autoplay/Reload.h"

#include <algorithm>
#include <cmath>
#include <map>
#include <set>
#include <span>

#include "autoplay/Errands.h"
#include "autoplay/Words.h"
#include "backends/json/JsonStore.h"
#include "platform/audio/Audio.h"
#include "platform/physics/RigidBody.h"
#include "platform/scene/World.h"

namespace hm::autoplay {
namespace {

/// For real numbers: what settles or is rounded on the way.
constexpr double kTolerance = 0.05;

/// Long enough for a timer that was about to run out to have done so.
constexpr float kTimerGrace = 1;
constexpr int kMostGraces = 5;

/// A body this slow has come to rest, in metres a second.
constexpr float kAtRest = 0.05f;
/// Longer than anything dropped takes to land.
constexpr float kLongestFall = 3;
/// The run goes on for this long between the two saves before a load, so that whatever moves by itself shows.
constexpr float kBetweenSaves = 0.1f;

/// Whether something that falls or rolls could still be caught halfway by a save, which spreads its writes
/// over frames while the world goes on.
bool IsSomethingFalling() {
    return std::ranges::any_of(FindAll<RigidBody>(), [](const RigidBody* body) {
        return !body->IsKinematic() && body->Object().IsActive() && length(body->Velocity()) > kAtRest;
    });
}

/// Whether a timer that counts down between the two saves would run out before a third: what it ends (a piece
/// of wood burnt, an item used up) would then fall between the save before the load and the one after it.
bool IsTimerRunningOut(const KeyedValues& first, const KeyedValues& second) {
    return std::ranges::any_of(Differences(first, second, 0), [](const ValueDifference& difference) {
        const auto* from = difference.before ? difference.before->As<double>() : nullptr;
        const auto* to = difference.after ? difference.after->As<double>() : nullptr;
        return from && to && *to >= 0 && *to < *from && *to < 2 * (*from - *to);
    });
}

/// A whole or real number, or none.
std::optional<double> NumberIn(const std::optional<StoredValue>& value) {
    if (const auto* real = value ? value->As<double>() : nullptr) return *real;
    if (const auto* whole = value ? value->As<std::int64_t>() : nullptr) return static_cast<double>(*whole);
    return std::nullopt;
}

/// Names the live objects by their identifiers, which a load gives out afresh.
void NameObjects(std::span<SceneObject* const> objects, std::map<double, std::string>& names) {
    for (const SceneObject* object : objects) {
        names[object->Id()] = fmt::format("the object {}", object->Path());
        NameObjects(object->Children(), names);
    }
}

/// An identifier of an instance, which a load remaps by design, becomes what it refers to.
StoredValue ResolveIds(const StoredValue& value, const std::map<double, std::string>& names, bool isId) {
    if (const std::optional<double> id = NumberIn(value); id && isId) {
        const auto name = names.find(*id);
        return StoredValue(name == names.end() ? std::string("no object") : name->second);
    }
    if (const auto* list = value.As<StoredList>()) {
        StoredList resolved;
        for (const StoredValue& entry : *list) resolved.push_back(ResolveIds(entry, names, false));
        return StoredValue(std::move(resolved));
    }
    const auto* record = value.As<StoredRecord>();
    if (!record) return value;
    StoredRecord resolved = *record;
    for (StoredField& field : resolved)
        field.value = ResolveIds(field.value, names, field.name == "instanceID");
    return StoredValue(std::move(resolved));
}

/// Saves with the save button, with the identifiers of instances resolved as the save was taken.
KeyedValues SaveResolved(Player& player) {
    const KeyedValues saved = SaveRun(player);
    std::map<double, std::string> names;
    NameObjects(Use<World>().Roots(), names);
    KeyedValues resolved;
    for (const auto& [key, value] : saved.All()) resolved.Put(key, ResolveIds(value, names, false));
    return resolved;
}

bool IsRotation(std::string_view path, const StoredList& parts) {
    return path.find("otation") != std::string_view::npos && parts.size() == 4 &&
           std::ranges::all_of(parts, [](const StoredValue& part) { return part.As<double>() != nullptr; });
}

/// A rotation and its negation are the same turn: the later one takes the sign of the earlier one.
StoredValue MatchRotationSigns(const StoredValue& before, const StoredValue& after, const std::string& path) {
    const auto* first = before.As<StoredList>();
    const auto* second = after.As<StoredList>();
    if (first && second && IsRotation(path, *first) && IsRotation(path, *second)) {
        double dot = 0;
        for (size_t i = 0; i < 4; ++i) dot += *(*first)[i].As<double>() * *(*second)[i].As<double>();
        if (dot >= 0) return after;
        StoredList negated;
        for (const StoredValue& part : *second) negated.emplace_back(-*part.As<double>());
        return StoredValue(std::move(negated));
    }
    if (first && second) {
        StoredList matched = *second;
        for (size_t i = 0; i < std::min(first->size(), matched.size()); ++i)
            matched[i] = MatchRotationSigns((*first)[i], matched[i], path);
        return StoredValue(std::move(matched));
    }
    const auto* record = after.As<StoredRecord>();
    if (!record || !before.As<StoredRecord>()) return after;
    StoredRecord matched = *record;
    for (StoredField& field : matched) {
        if (const StoredValue* earlier = before.Field(field.name))
            field.value = MatchRotationSigns(*earlier, field.value, path + "." + field.name);
    }
    return StoredValue(std::move(matched));
}

KeyedValues WithRotationsMatched(const KeyedValues& before, KeyedValues after) {
    for (const auto& [key, value] : before.All()) {
        if (const StoredValue* later = after.Find(key))
            after.Put(key, MatchRotationSigns(value, *later, key));
    }
    return after;
}

bool IsEmptyRecord(const std::optional<StoredValue>& value) {
    const auto* record = value ? value->As<StoredRecord>() : nullptr;
    return record && std::ranges::any_of(*record, [](const auto& field) {
               const auto* entries = field.value.template As<StoredList>();
               return entries && entries->empty();
           });
}

bool IsExcused(const ValueDifference& difference) {
    return !difference.after && IsEmptyRecord(difference.before);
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

/// What a difference at `path` is about: the value itself, or for a pose the object, whose position and
/// rotation change together.
std::string PartOf(std::string_view path) {
    if (path.ends_with(']')) path = path.substr(0, path.rfind('['));
    for (const std::string_view pose : {"Position", "Rotation", ".position", ".rotation"}) {
        if (path.ends_with(pose)) return std::string(path.substr(0, path.size() - pose.size()));
    }
    return std::string(path);
}

/// What changes while the run just goes on, found in two saves taken `seconds` apart.
struct Drift {
    /// Whatever walks or turns: a pose, or any value that is no number. Any change at all counts, since
    /// something slow, as a gift sinking from the sky, moves less than the tolerance between the two saves
    /// but more than it over the frames of a load.
    std::set<std::string> moving;
    /// What counts, burns down or drains: a number, by how much it changes in a second.
    std::map<std::string, double> rates;

    /// Whether `difference`, between a save and one taken `seconds` later, is what the run did by itself.
    bool Excuses(const ValueDifference& difference, double seconds) const {
        const std::optional<double> from = NumberIn(difference.before);
        const std::optional<double> to = NumberIn(difference.after);
        if (const auto rate = rates.find(difference.path); rate != rates.end() && from && to)
            return std::abs(*to - *from) <= rate->second * seconds + kTolerance;
        // What moves carries all within it: a record that came or went between the two saves, as a spawner's
        // list that a gift dropped into, moves as a whole, and each of its values with it.
        for (std::string part = PartOf(difference.path);;) {
            if (moving.contains(part)) return true;
            const size_t parent = part.find_last_of(".[");
            if (parent == std::string::npos || parent == 0) return false;
            part.resize(parent);
        }
    }
};

/// The object whose destination is at `path`, or nothing.
std::string_view Walker(std::string_view path) {
    constexpr std::string_view kDestination = "Destination";
    if (path.ends_with(']')) path = path.substr(0, path.rfind('['));
    return path.ends_with(kDestination) ? path.substr(0, path.size() - kDestination.size())
                                        : std::string_view();
}

bool IsPose(std::string_view path) {
    return PartOf(path) != path;
}

Drift FindDrift(const KeyedValues& earlier, const KeyedValues& later, double seconds) {
    Drift drift;
    for (const ValueDifference& difference : Differences(earlier, WithRotationsMatched(earlier, later), 0)) {
        if (IsExcused(difference)) continue;
        const std::optional<double> from = NumberIn(difference.before);
        const std::optional<double> to = NumberIn(difference.after);
        if (from && to && !IsPose(difference.path)) {
            drift.rates[difference.path] = std::abs(*to - *from) / seconds;
        } else {
            drift.moving.insert(PartOf(difference.path));
        }
        // A walker given a new destination between the two saves sets off in the next frame, and the load
        // sends it on its way as well: its pose moves by itself, though it had not moved yet.
        if (const std::string_view walker = Walker(difference.path); !walker.empty())
            drift.moving.emplace(walker);
    }
    return drift;
}

}  // namespace

bool MayReloadBefore(const Line& step) {
    return (step.words[0] == "use" || step.words[0] == "walk-to") && IsAtLeisure();
}

void Reload(Player& player) {
    player.WaitUntil([] { return !IsSomethingFalling(); }, kLongestFall);
    double between = 0;
    const auto saveTwice = [&](KeyedValues& first, KeyedValues& second) {
        first = SaveResolved(player);
        const double firstSaved = player.Clock();
        player.Wait(kBetweenSaves);
        second = SaveResolved(player);
        between = player.Clock() - firstSaved;
    };
    KeyedValues first;
    KeyedValues before;
    saveTwice(first, before);
    // Another timer may come near its end while the first is given its second.
    for (int grace = 0; grace < kMostGraces && IsTimerRunningOut(first, before); ++grace) {
        player.Wait(kTimerGrace);
        saveTwice(first, before);
    }
    const Drift drift = FindDrift(first, before, between);
    const double saved = player.Clock();
    const std::map<const AudioClip*, int> playedBefore = Use<Audio>().TimesPlayed();
    GoToMenu(player);
    ContinueRun(player);
    for (const auto& [clip, times] : Use<Audio>().TimesPlayed()) {
        const auto before = playedBefore.find(clip);
        player.playedInReloads[clip] += times - (before == playedBefore.end() ? 0 : before->second);
    }
    const KeyedValues after = SaveResolved(player);
    // A timer may have run on for as long as the whole round trip took, and no longer.
    const double away = player.Clock() - saved;
    std::string faults;
    for (const ValueDifference& difference :
         Differences(before, WithRotationsMatched(before, after), kTolerance)) {
        if (IsExcused(difference) || drift.Excuses(difference, away)) continue;
        faults += fmt::format("\n    {}: {} became {}", difference.path, Show(difference.before),
                              Show(difference.after));
    }
    if (!faults.empty()) Fail("a reload before this step changed the run:{}", faults);
}

}  // namespace hm::autoplay
