#include <algorithm>
#include <limits>

#include "autoplay/Player.h"
#include "autoplay/Steering.h"
#include "autoplay/Vocabulary.h"
#include "platform/behaviour/BehaviourTree.h"
#include "platform/character/locomotion/CharacterLocomotion.h"
#include "platform/scene/World.h"

namespace hm::autoplay {
namespace {

bool FlagOf(SceneObject& object, const std::string& name) {
    BehaviourTree* tree = object.Get<BehaviourTree>();
    return tree && tree->Variables().Get<bool>(name);
}

/// Whether a flag of the object's behaviour tree is up, such as a snowman's `Roused`.
const Probe kFlag("flag", [](Player&, Words& words) {
    const std::string& name = words.Text();
    SceneObject& object = words.Object();
    if (!object.Get<BehaviourTree>()) Fail("it has no behaviour tree");
    return AsText(FlagOf(object, name));
});

/// The object's tag, such as "Enemy" for a living snowman and "DeathEnemy" for a fallen one.
const Probe kTag("tag", [](Player&, Words& words) { return words.Object().Tag(); });

std::string NearestWhose(Words& words, bool up) {
    const std::string name = words.Text();
    const std::string prefix = words.Take("named") ? words.Text() : "";
    const float from = words.NumberAfter("from", 0);
    const float to = words.NumberAfter("to", std::numeric_limits<float>::max());
    const float alone = words.NumberAfter("alone-within", 0);
    const Vec3 here = CurrentBody().Object().Position();
    const auto away = [&](const SceneObject& enemy) { return distance(enemy.Position(), here); };
    const std::vector<SceneObject*> enemies = FindAllWithTag("Enemy");
    const SceneObject* nearest = nullptr;
    for (SceneObject* enemy : enemies) {
        if (FlagOf(*enemy, name) != up || !enemy->Name().starts_with(prefix)) continue;
        if (away(*enemy) < from || away(*enemy) > to) continue;
        if (!nearest || away(*enemy) < away(*nearest)) nearest = enemy;
    }
    const auto isCrowded = [&] {
        return std::ranges::any_of(
            enemies, [&](const SceneObject* other) { return other != nearest && away(*other) <= alone; });
    };
    return nearest && !isCrowded() ? nearest->Name() : std::string("nobody");
}

/// The name of the nearest living creature whose tree has that flag up, or down, whose name begins with the
/// word after `named` and which is `from` M `to` N metres away; or `nobody`, also when another living
/// creature is `alone-within` R metres, as when a shot must be heard by that one only.
const Probe kNearestWith("nearest-with", [](Player&, Words& words) { return NearestWhose(words, true); });
const Probe kNearestWithout("nearest-without",
                            [](Player&, Words& words) { return NearestWhose(words, false); });

}  // namespace
}  // namespace hm::autoplay
