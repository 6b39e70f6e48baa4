#include "autoplay/Steering.h"
#include "autoplay/Vocabulary.h"
#include "platform/character/abilities/DetectObjectAbility.h"
#include "platform/character/health/AttributeManager.h"
#include "platform/character/locomotion/CharacterLocomotion.h"

namespace hm::autoplay {
namespace {

constexpr float kNearPlace = 0.15f;
constexpr float kNearObject = 1.2f;
/// Distances on the map from which `use` tries, one after the other, to get the object's prompt.
constexpr float kUsingDistances[] = {1.6f, 1.0f, 0.6f};
constexpr float kPromptPatience = 3;
constexpr float kSettling = 0.3f;

/// The middle of the object's first live collider, or its position.
Vec3 AimPoint(const SceneObject& object) {
    for (const Collider* collider : object.GetAllInChildren<Collider>()) {
        if (collider->IsLive()) return collider->WorldBounds().Center();
    }
    return object.Position();
}

/// The ability that now offers the player the use of `object` or of a part of it; or null.
Ability* OfferFor(const SceneObject& object) {
    for (Ability* ability : CurrentBody().Abilities()) {
        const auto* detecting = dynamic_cast<DetectObjectAbility*>(ability);
        if (!detecting || !ability->IsOffered()) continue;
        if (detecting->DetectedObject() && detecting->DetectedObject()->IsWithin(object)) return ability;
    }
    return nullptr;
}

void Settle(Player& player) {
    player.WaitUntil([] { return CurrentBody().Velocity() == Vec3(0); }, 2 * kSettling);
}

const Verb kWalkTo("walk-to", [](Player& player, Words& words) {
    if (words.Take("place")) {
        const float x = words.Number();
        const Vec3 goal(x, 0, words.Number());
        WalkTo(player, goal, words.NumberAfter("near", kNearPlace));
    } else {
        const Vec3 goal = AimPoint(words.Object());
        WalkTo(player, goal, words.NumberAfter("near", kNearObject));
    }
    Settle(player);
});

const Verb kFace("face", [](Player& player, Words& words) { LookAtPoint(player, AimPoint(words.Object())); });

const Verb kUse("use", [](Player& player, Words& words) {
    const Ref<SceneObject> object = words.Object();
    const float holdSeconds = words.NumberAfter("for", 0);
    const auto offered = [&] {
        if (!object) Fail("it is gone");
        return OfferFor(*object) != nullptr;
    };
    for (const float near : kUsingDistances) {
        if (offered()) break;
        WalkTo(player, AimPoint(*object), near, offered);
        Settle(player);
        if (object) LookAtPoint(player, AimPoint(*object));
        player.WaitUntil(offered, kSettling);
    }
    Settle(player);
    if (!player.WaitUntil(offered, kPromptPatience)) Fail("'{}' offers no use", object->Name());

    const Ref<Ability> ability = OfferFor(*object);
    const Key action = *KeyNamed("E");
    Use<Input>().FeedKey(action, true);
    player.Step();
    player.Wait(holdSeconds);
    Use<Input>().FeedKey(action, false);
    player.Step();
    player.WaitUntil([&] { return !ability || !ability->IsActive() || ability->CarriesBody(); },
                     kPromptPatience);
});

const Probe kOffered("offered",
                     [](Player&, Words& words) { return AsText(OfferFor(words.Object()) != nullptr); });

const Probe kDistance("distance", [](Player&, Words& words) {
    const Vec3 place = words.Object().Position();
    return AsText(distance(place, CurrentBody().Object().Position()));
});

const Probe kInState("in-state", [](Player&, Words& words) {
    const std::string& state = words.Text();
    return AsText(CurrentBody().IsInState(state));
});

const Probe kInControl("in-control", [](Player&, Words&) { return AsText(CurrentBody().IsControllable()); });

const Probe kAttribute("attribute", [](Player&, Words& words) {
    const std::string& name = words.Text();
    auto* attributes = words.Object().Get<AttributeManager>();
    const Attribute* attribute = attributes ? attributes->GetAttribute(name) : nullptr;
    if (!attribute) Fail("it has no attribute '{}'", name);
    return AsText(attribute->Value());
});

}  // namespace
}  // namespace hm::autoplay
