/*
 * Lets scripts read campfires, spawners and the radar map. Each probe takes an object's path from
 * the words, fetches the component it needs and returns a value as text, which the conditions then
 * compare. The constants add themselves to the vocabulary when the program starts.
 */
#include <algorithm>
#include <cmath>

#include "autoplay/Player.h"
#include "autoplay/Vocabulary.h"
#include "game/world/campfire/Campfire.h"
#include "game/world/spawners/Generator.h"
#include "platform/radar/Radar.h"

namespace hm::autoplay {
namespace {

// Fails with a message such as "'Tent' is no campfire" when the object lacks the component, so the
// result can be used unchecked.
template <class T>
T& Part(const SceneObject& object, std::string_view kind) {
    T* part = object.Get<T>();
    if (!part) Fail("'{}' is no {}", object.Name(), kind);
    return *part;
}

const CampfireSavedParameters& TakeFire(Words& words) {
    return Part<Campfire>(words.Object(), "campfire").CampfireSavedParameters();
}

const Probe kBurning("burning", [](Player&, Words& words) { return AsText(TakeFire(words).isFire); });

const Probe kBurnTime("burn-time",
                      [](Player&, Words& words) { return AsText(TakeFire(words).woodTimerInSeconds); });

const Probe kSpawned("spawned", [](Player&, Words& words) {
    std::vector<std::string> things;
    for (const SceneObject* each : Part<Generator>(words.Object(), "spawner").SpawnnedObjects()) {
        // The list can hold null entries, and things switched off do not count as present.
        if (!each || !each->IsActiveSelf()) continue;
        // A Wolf at x 3.6 and z -2.2 reads "Wolf at 4 -2;".
        things.push_back(fmt::format("{} at {} {};", each->Name(), std::lround(each->Position().x),
                                     std::lround(each->Position().z)));
    }
    // Sorted, so that the text does not depend on the order in which things were spawned.
    std::ranges::sort(things);
    std::string all;
    for (const std::string& thing : things) all += thing;
    return all.empty() ? "nothing" : all;
});

const Probe kCountdown("countdown", [](Player&, Words& words) {
    return AsText(Part<Generator>(words.Object(), "spawner").RandomTime());
});

const Probe kBlips("blips", [](Player&, Words& words) {
    const SceneObject& map = words.Object();
    // The number is taken before Part can fail, since otherwise the category would be left over
    // and read as the comparison.
    const auto category = static_cast<size_t>(words.Number());
    return AsText(Part<Radar>(map, "map").Blips(category).size());
});

const Probe kMapScale("map-scale", [](Player&, Words& words) {
    return AsText(Part<Radar>(words.Object(), "map").SceneScale());
});

}  // namespace
}  // namespace hm::autoplay
