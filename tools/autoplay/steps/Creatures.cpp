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
    const Vec3 here = CurrentBody().Object().Position();
    const SceneObject* nearest = nullptr;
    for (SceneObject* enemy : FindAllWithTag("Enemy")) {
        if (FlagOf(*enemy, name) != up || !enemy->Name().starts_with(prefix)) continue;
        if (!nearest || distance(enemy->Position(), here) < distance(nearest->Position(), here))
            nearest = enemy;
    }
    return nearest ? nearest->Name() : std::string("nobody");
}

/// The name of the nearest living creature whose tree has that flag up, or down, and whose name begins with
/// the word after `named`; or `nobody`.
const Probe kNearestWith("nearest-with", [](Player&, Words& words) { return NearestWhose(words, true); });
const Probe kNearestWithout("nearest-without",
                            [](Player&, Words& words) { return NearestWhose(words, false); });

}  // namespace
}  // namespace hm::autoplay
