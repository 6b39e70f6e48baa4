/*
 * Reads the general state of the game for scripts: scene, language, time, objects, stored values
 * and log lines. Two helpers carry the less direct probes: one turns a stored value of unknown
 * type into text, the other picks one axis of a vector that an object reports.
 */
#include <algorithm>

#include "autoplay/Player.h"
#include "autoplay/Vocabulary.h"
#include "platform/core/Time.h"
#include "platform/localisation/Localisation.h"
#include "platform/scene/Scenes.h"
#include "platform/scene/World.h"
#include "platform/store/Store.h"

namespace hm::autoplay {
namespace {

/// Reads storage itself, not what the game holds in memory, and leaves it as it is.
std::string StoredText(std::string_view file, const std::string& key) {
    const KeyedValues values = Provided<Store>()->Peek(file).values;
    // The first type that loads decides the text, so the order of these attempts matters. A value
    // that is none of the three falls through to the last line: text comes back as it is, another
    // kind as "present", and an absent key as "missing".
    if (bool flag = false; values.Load(key, flag)) return AsText(flag);
    if (int whole = 0; values.Load(key, whole)) return AsText(whole);
    if (float real = 0; values.Load(key, real)) return AsText(real);
    return values.LoadOr<std::string>(key, values.Has(key) ? "present" : "missing");
}

std::string Coordinate(Words& words, Vec3 (SceneObject::*of)() const) {
    // The index in "xyz" is the axis, so "y" gives 1. A letter not found gives npos, which is far
    // above 2 and is caught below before it can be used as an index.
    const size_t axis = std::string_view("xyz").find(words.Text());
    const SceneObject& object = words.Object();
    if (axis > 2) Fail("the axis is x, y or z");
    return AsText((object.*of)()[static_cast<int>(axis)]);
}

const Probe kScene("scene", [](Player&, Words&) { return Scenes::Current(); });
const Probe kLanguage("language", [](Player&, Words&) { return Localisation::LanguageCode(); });
const Probe kTimeRuns("time-runs", [](Player&, Words&) { return AsText(!Time::IsHeld()); });
const Probe kQuit("quit", [](Player&, Words&) { return AsText(Engine::Current().QuitRequested()); });

const Probe kActive("active", [](Player&, Words& words) { return AsText(words.Object().IsActive()); });
// Looks the object up by name itself, so that an absent one gives false as an answer.
const Probe kExists("exists",
                    [](Player&, Words& words) { return AsText(FindObject(words.Text()) != nullptr); });
const Probe kPosition("position",
                      [](Player&, Words& words) { return Coordinate(words, &SceneObject::Position); });
const Probe kAngle("angle",
                   [](Player&, Words& words) { return Coordinate(words, &SceneObject::LocalEuler); });

const Probe kSetting("setting",
                     [](Player&, Words& words) { return StoredText(Store::kDefaultFileName, words.Text()); });

const Probe kStored("stored", [](Player&, Words& words) {
    // The file name is read in a statement of its own because C++ does not fix the order in which
    // arguments are evaluated; two reads within one call could swap file and key.
    const std::string& file = words.Text();
    return StoredText(file, words.Text());
});

const Probe kLogged("logged",
                    [](Player& player, Words& words) { return AsText(player.TimesLogged(words.Text())); });

}  // namespace
}  // namespace hm::autoplay
