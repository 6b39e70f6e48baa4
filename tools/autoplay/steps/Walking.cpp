#include "autoplay/Steering.h"
#include "autoplay/Travel.h"
#include "autoplay/Vocabulary.h"
#include "platform/character/abilities/DetectObjectAbility.h"
#include "platform/character/health/AttributeManager.h"
#include "platform/character/health/Health.h"
#include "platform/character/locomotion/CharacterLocomotion.h"
#include "platform/core/Lifetime.h"
#include "platform/inventory/InventoryEvents.h"

namespace hm::autoplay {
namespace {

constexpr float kNearPlace = 0.15f;
constexpr float kNearObject = 1.2f;
/// Distances on the map from which `use` tries, one after the other, to get the object's prompt.
constexpr float kUsingDistances[] = {1.6f, 1.0f, 0.6f};
constexpr float kPromptPatience = 3;
/// Seconds after the action key is let go by which any use has ended, or has carried the body off, as a
/// ladder does.
constexpr float kLongestUse = 10;
constexpr float kSettling = 0.3f;
/// How often a walk that a fight cut into is taken again, and how many metres from where the walk would have
/// left the player the fight may leave it before it is.
constexpr int kWalks = 3;
constexpr float kStray = 1;

bool IsDead() {
    const auto* health = CurrentBody().Object().Get<Health>();
    return health && !health->IsAlive();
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
    Vec3 goal(0);
    const SceneObject* object = nullptr;
    if (words.Take("place")) {
        goal.x = words.Number();
        goal.z = words.Number();
        goal.y = words.NumberAfter("height", CurrentBody().Object().Position().y);
    } else {
        object = &words.Object();
        goal = AimPoint(*object);
    }
    const float near = words.NumberAfter("near", object ? kNearObject : kNearPlace);
    const bool straight = words.Take("straight");
    // A fight that breaks out while the player glides to a stop may carry it metres away: it walks on again,
    // as a person who had somewhere to be would.
    for (int walk = 1; walk <= kWalks; ++walk) {
        if (straight) {
            WalkTo(player, goal, near);
        } else {
            Travel(player, goal, near, {}, object);
        }
        const Vec3 arrived = CurrentBody().Object().Position();
        Settle(player);
        if (length(Flat(arrived - CurrentBody().Object().Position())) <= kStray) return;
    }
    FailAsStuck(goal);
});

/// A creature that has fallen, such as a snowman sinking at the player's feet, is looked at only as far as a
/// person can bend their head: there is nothing left there to aim at.
const Verb kFace("face", [](Player& player, Words& words) {
    const SceneObject& object = words.Object();
    if (object.Get<Health>() && !IsStanding(object)) {
        TryLookAtPoint(player, AimPoint(object));
        return;
    }
    LookAtPoint(player, AimPoint(object));
});

/// Presses the action key for `ability` on `object`, and tells whether the press began the use: the ability
/// runs, the object is gone, as a pickup is at once, something came into the bag, as when a twin of the
/// object lying beside it was taken, or the ability offers nothing more. A prompt that merely moved to
/// another object, as the aim wavers between two pickups side by side, is a press that did not take. That is
/// seen in the first frame, before a standing order such as a fight can turn the player away.
bool PressToUse(Player& player, const Ref<Ability>& ability, const Ref<SceneObject>& object,
                float holdSeconds) {
    const Key action = *KeyNamed("E");
    Use<Input>().FeedKey(action, true);
    bool received = false;
    const Lifetime listening;
    CurrentBody().Object().Bus(kInventoryOnAdd).Subscribe(listening, [&](const ItemStack&, const ItemStack&) {
        received = true;
    });
    auto order = std::exchange(player.standingOrder, {});
    try {
        player.Step();
    } catch (...) {
        player.standingOrder = std::move(order);
        throw;
    }
    player.standingOrder = std::move(order);
    const bool began = !ability || ability->IsActive() || !object || !object->IsActive() || received ||
                       !ability->IsOffered();
    player.Wait(holdSeconds);
    Use<Input>().FeedKey(action, false);
    player.Step();
    return began;
}

/// Walks up to `object` until it offers its use: along the ways to a place from which it is in view, then
/// straight at it from there, nearer and nearer, as far as whatever stands before it lets the body go. A
/// fight on the way may carry the player off, even out of the room; it goes back to the place then, for the
/// straight steps lead to the object only from there.
void Approach(Player& player, const Ref<SceneObject>& object, const std::function<bool()>& offered,
              const std::function<void()>& look) {
    const auto away = [&] { return length(Flat(AimPoint(*object) - CurrentBody().Object().Position())); };
    // Snowmen may come one after another, each fight carrying the player off again.
    constexpr int kMostWalks = 10;
    for (int walk = 1; walk <= kMostWalks && !offered(); ++walk) {
        const auto place = PlaceToUse(*object, AimPoint(*object));
        // Where the ways leave the player short of the place, as beside a well's rim, the straight steps and
        // the prompt tell whether it came near enough.
        if (place) {
            if (!TryTravel(player, *place, 2 * kNearPlace, offered, object) && IsDead()) FailAsStuck(*place);
            look();
        }
        const float fromPlace = place ? length(Flat(AimPoint(*object) - *place)) : away();
        for (const float near : kUsingDistances) {
            if (offered()) break;
            const bool walked = TryWalkTo(player, AimPoint(*object), {.near = near, .interrupted = offered});
            look();
            if (!walked) break;
        }
        if (offered() || away() <= fromPlace + kStray) return;
    }
}

const Verb kUse("use", [](Player& player, Words& words) {
    /// A press that a fight or a turn of the view kept from taking is tried again from the approach.
    constexpr int kPresses = 3;
    const Ref<SceneObject> object = words.Object();
    // Kept for the messages, since a use may well take the object away.
    const std::string name = object->Name();
    const float holdSeconds = words.NumberAfter("for", 0);
    const auto offered = [&] {
        if (!object) Fail("it is gone");
        return OfferFor(*object) != nullptr;
    };
    const auto look = [&] {
        Settle(player);
        if (object) LookAtPoint(player, AimPoint(*object));
        player.WaitUntil(offered, kSettling);
    };
    for (int press = 1;; ++press) {
        // A fight while the player waits for the prompt may carry it off once more.
        constexpr int kApproaches = 3;
        for (int approach = 1;; ++approach) {
            Approach(player, object, offered, look);
            Settle(player);
            if (player.WaitUntil(offered, kPromptPatience)) break;
            if (approach == kApproaches) Fail("'{}' offers no use", name);
        }

        const Ref<Ability> ability = OfferFor(*object);
        if (PressToUse(player, ability, object, holdSeconds)) {
            if (!player.WatchUntil([&] { return !ability || !ability->IsActive() || ability->CarriesBody(); },
                                   kLongestUse))
                Fail("the use of '{}' did not end within {} s of the key's release", name, kLongestUse);
            return;
        }
        if (press == kPresses)
            Fail("'{}' is offered, but {} presses of the action key did not use it", name, kPresses);
        look();
    }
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
