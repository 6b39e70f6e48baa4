#include <algorithm>
#include <memory>

#include "autoplay/Player.h"
#include "autoplay/Steering.h"
#include "autoplay/Touching.h"
#include "autoplay/Travel.h"
#include "autoplay/Vocabulary.h"
#include "platform/character/abilities/DetectObjectAbility.h"
#include "platform/character/camera/CameraController.h"
#include "platform/character/health/Health.h"
#include "platform/character/locomotion/CharacterLocomotion.h"
#include "platform/content/Asset.h"
#include "platform/core/Random.h"
#include "platform/core/Time.h"
#include "platform/inventory/Inventory.h"
#include "platform/inventory/ItemPickup.h"
#include "platform/inventory/hand/HeldItem.h"
#include "platform/inventory/hand/InventoryBridge.h"
#include "platform/physics/Physics.h"
#include "platform/render/Camera.h"
#include "platform/scene/World.h"
#include "platform/weapons/UsableItem.h"
#include "platform/widgets/Widgets.h"

namespace hm::autoplay {
namespace {

/// What the player can do that a person at the keyboard can, and no more: it knows what the screen shows, its
/// own bars and counters, what it hears close by and what strikes it, and it needs a moment to react.
struct Limits {
    /// Seconds from the moment a snowman is first noticed to the first move against it.
    float reaction = 0.3f;
    /// The widest miss of an aim, in metres across the line of sight, at `aimErrorAt` metres; it scales with
    /// the distance, so that the miss is the same angle near and far.
    float aimError = 0.25f;
    float aimErrorAt = 7;
    /// Metres within which a snowman is noticed unseen, by its steps and breath, behind the player too.
    float heardWithin = 2.5f;
    /// When the bars drop, the snowman nearest within this many metres is taken for the one that struck, and
    /// is known, seen or not, for `struckMemory` seconds: a blow's reach, and the step back of one that a
    /// shot threw back as it struck.
    float strikerWithin = 4;
    float struckMemory = 2;
    /// Seconds for which a snowman that went out of sight is kept in mind: it comes back into view without a
    /// new reaction, and it keeps the player from taking a kit at leisure.
    float memory = 3;
};
constexpr Limits kLimits;

/// Metres within which every pellet of a shotgun's shell lands on a snowman, so that two shells fell it.
constexpr float kShotRange = 7;
/// The longest wait for a shot to leave the firearm, and then for the firearm to be ready again.
constexpr float kShotInterval = 0.45f;
constexpr float kGlance = 0.2f;
/// A fight that lasts longer than this is left, as when the snowman cannot reach the player.
constexpr float kMostFightSeconds = 25;
constexpr float kSwitchSeconds = 1.5f;

struct Firearm {
    std::string_view item;
    std::string_view slot;
    int magazine;
};
constexpr Firearm kFirearms[] = {{"XM1014", "Primary slot", 7}, {"Pistol", "Secondary slot", 12}};

/// What a probe of the script's would give.
std::string Read(Player& player, std::vector<std::string> words) {
    Words taken(std::move(words));
    return Probe::All().at(taken.Text())(player, taken);
}

std::string Held(Player& player) {
    return Read(player, {"held"});
}

/// Whether what the hand holds has come all the way up, as the player sees it settle, and so may be used.
bool IsRaised() {
    const auto* bridge = CurrentBody().Object().Get<InventoryBridge>();
    const HeldItem* held = bridge ? bridge->ActiveHeldItem() : nullptr;
    return !held || held->IsReady();
}

/// What the hand is about to hold, as a person sees it: while one item goes down for another that was just
/// picked up or chosen, the one that comes; else the one in the hand.
std::string Chosen(Player& player) {
    const auto* bridge = CurrentBody().Object().Get<InventoryBridge>();
    const ItemDefinition* coming = bridge ? bridge->ChosenItem() : nullptr;
    return coming && coming != bridge->ActiveItem() ? coming->Name() : Held(player);
}

int Rounds(Player& player, const Firearm& firearm, std::string_view part) {
    return static_cast<int>(
        ParseNumber(Read(player, {"text", fmt::format("{}/{}", firearm.slot, part)})).value_or(0));
}

float Away(const SceneObject& object) {
    return distance(object.Position(), CurrentBody().Object().Position());
}

/// A bar of the HUD, as its figure reads; -1 when it does not show.
float Gauge(Player& player, const char* name) {
    const std::string path = fmt::format("{}/Figure", name);
    if (Read(player, {"visible", path}) != "true") return -1;
    return ParseNumber(Read(player, {"text", path})).value_or(-1);
}

float Health(Player& player) {
    return std::max(0.0f, Gauge(player, "Health gauge"));
}

/// Whether some of the object shows on the screen, unhidden by anything between it and the camera.
bool InView(const SceneObject& object) {
    const Camera* camera = Camera::Current();
    if (!camera) return false;
    const Viewpoint view = camera->View();
    Bounds bounds;
    for (const Collider* collider : object.GetAllInChildren<Collider>()) {
        if (collider->IsLive()) bounds.Add(collider->WorldBounds());
    }
    if (bounds.IsEmpty()) bounds = {object.Position(), object.Position()};
    if (!view.Sees(bounds)) return false;
    // Its middle and the top of it: a snowman behind a low wall shows its head.
    const Vec3 middle = bounds.Center();
    const Vec3 points[] = {middle, middle + kUp * (bounds.Extents().y * 0.7f)};
    return std::ranges::any_of(points, [&](Vec3 point) {
        const Vec4 clip = view.worldToClip * Vec4(point, 1);
        if (clip.w <= 0 || std::abs(clip.x) > clip.w || std::abs(clip.y) > clip.w) return false;
        const auto hit =
            Use<Physics>().Raycast(view.eye, Direction(point - view.eye), distance(view.eye, point),
                                   {.except = &CurrentBody().Object()});
        return !hit || hit->collider->Object().IsWithin(object);
    });
}

/// Whether nothing stands between the player's eye and the object, which a shot would then reach: a snowman
/// heard through a wall is not fired at.
bool InTheOpen(const SceneObject& object) {
    const Vec3 eye = CurrentBody().Eye();
    const Vec3 point = AimPoint(object);
    const auto hit = Use<Physics>().Raycast(eye, Direction(point - eye), distance(eye, point),
                                            {.except = &CurrentBody().Object()});
    return !hit || hit->collider->Object().IsWithin(object);
}

/// What the player knows of the snowmen about it, kept from frame to frame.
class Senses {
public:
    /// The aim's misses are drawn from the run's seed, in a sequence that leaves the game's own alone.
    explicit Senses(std::uint64_t seed) : dice(seed * 6151 + 11) {}

    /// Looks, listens and reads the bars; once a frame, however often it is asked.
    void Update(Player& player) {
        const double now = Time::RealNow();
        if (now == updated) return;
        updated = now;
        std::erase_if(known, [&](const Known& it) {
            return !it.enemy || !IsStanding(*it.enemy) || now - it.last > kLimits.memory;
        });
        const float health = Gauge(player, "Health gauge");
        const float shield = Gauge(player, "Shield gauge");
        const bool struck = (health >= 0 && health < lastHealth) || (shield >= 0 && shield < lastShield);
        if (struck) {
            // A bar that went away was emptied.
            const auto lost = [](float before, float after) {
                return std::max(0.0f, before - std::max(0.0f, after));
            };
            // Two snowmen may strike in one frame, so the smallest drop is taken for one blow.
            const float drop = lost(lastHealth, health) + lost(lastShield, shield);
            if (drop > 0) blow = blow > 0 ? std::min(blow, drop) : drop;
        }
        lastHealth = health;
        lastShield = shield;
        SceneObject* striker = nullptr;
        for (SceneObject* enemy : FindAllWithTag("Enemy")) {
            if (!IsStanding(*enemy)) continue;
            if (struck && Away(*enemy) <= kLimits.strikerWithin &&
                (!striker || Away(*enemy) < Away(*striker)))
                striker = enemy;
        }
        if (striker) Remember(*striker, now).struckUntil = now + kLimits.struckMemory;
        if (struck && player.options.verbose)
            fmt::print("           {:.2f} struck by {}, {} health and {} shield left\n", now,
                       striker ? striker->Name() : "nobody seen", health, shield);
        for (SceneObject* enemy : FindAllWithTag("Enemy")) {
            if (!IsStanding(*enemy)) continue;
            Known* it = Find(*enemy);
            const bool felt = it && it->struckUntil >= now;
            if (felt || Away(*enemy) <= kLimits.heardWithin || InView(*enemy)) Remember(*enemy, now);
        }
    }

    /// Whether the snowman is noticed now, and has been for long enough to act on it.
    bool Noticed(const SceneObject& enemy) const {
        const Known* it = Find(enemy);
        return it && it->last == updated && updated - it->first >= kLimits.reaction;
    }

    /// The snowmen noticed now that are ready to be acted on.
    std::vector<SceneObject*> Threats() const {
        std::vector<SceneObject*> all;
        for (const Known& it : known) {
            if (it.enemy && Noticed(*it.enemy)) all.push_back(it.enemy.Get());
        }
        return all;
    }

    /// The snowman noticed now that struck the player last, a moment ago; or null.
    SceneObject* Striker() const {
        const Known* last = nullptr;
        for (const Known& it : known) {
            if (it.enemy && it.struckUntil >= updated && Noticed(*it.enemy) &&
                (!last || it.struckUntil > last->struckUntil))
                last = &it;
        }
        return last ? last->enemy.Get() : nullptr;
    }

    /// Whether a snowman noticed now stands within `reach`.
    bool Near(float reach) const {
        return std::ranges::any_of(known, [&](const Known& it) {
            return it.enemy && it.last == updated && Away(*it.enemy) <= reach;
        });
    }

    /// What one blow takes off the bars, as their drops showed; 0 before the first.
    float Blow() const { return blow; }

    /// Whether a snowman was noticed within `reach` a short while ago, wherever it went since.
    bool Aware(float reach) const {
        return std::ranges::any_of(known,
                                   [reach](const Known& it) { return it.enemy && Away(*it.enemy) <= reach; });
    }

    /// Where a hand aims at it: off the middle by up to the aim's error.
    Vec3 AimAt(const SceneObject& enemy) {
        const Vec3 eye = CurrentBody().Eye();
        const Vec3 point = AimPoint(enemy);
        const Vec3 sight = Direction(point - eye);
        Vec3 miss = dice.InBall();
        miss -= sight * dot(miss, sight);
        return point + miss * (kLimits.aimError * distance(eye, point) / kLimits.aimErrorAt);
    }

private:
    struct Known {
        Ref<SceneObject> enemy;
        double first = 0;  ///< When it was first noticed, since it last went out of mind.
        double last = 0;   ///< When it was last noticed.
        double struckUntil = -1;
    };

    Known* Find(const SceneObject& enemy) {
        const auto it = std::ranges::find(known, &enemy, [](const Known& k) { return k.enemy.Get(); });
        return it == known.end() ? nullptr : &*it;
    }
    const Known* Find(const SceneObject& enemy) const { return const_cast<Senses*>(this)->Find(enemy); }

    Known& Remember(SceneObject& enemy, double now) {
        Known* it = Find(enemy);
        if (!it) it = &known.emplace_back(Known{.enemy = Ref<SceneObject>(&enemy), .first = now});
        it->last = now;
        return *it;
    }

    std::vector<Known> known;
    double updated = -1;
    float lastHealth = -1;
    float lastShield = -1;
    float blow = 0;
    RandomSequence dice;
};

/// Whether the player is in a body with weapons, with the controls, and looking round with the mouse.
bool CanFight() {
    const CameraController* camera = CameraController::Main();
    const SceneObject* body = camera ? camera->Character() : nullptr;
    SceneObject* slot = FindObject(kFirearms[0].slot);
    return body && body->Get<CharacterLocomotion>() && CurrentBody().IsControllable() &&
           Use<Input>().MouseCaptured() && slot && FindWidget(*slot) &&
           Use<Widgets>().IsVisible(*FindWidget(*slot));
}

/// Whether the body is in the middle of a use, as of a button: the hand takes no firearm until it ends, and
/// the use then still takes effect.
bool IsUsing() {
    return std::ranges::any_of(CurrentBody().Abilities(), [](const Ref<Ability>& ability) {
        return ability && ability->IsActive() && dynamic_cast<const DetectObjectAbility*>(ability.Get());
    });
}

/// Whether the player runs away from it, which it cannot catch up with.
bool IsOutrun(const SceneObject& enemy) {
    constexpr float kCloseBehind = 6;
    const Vec3 way = Flat(enemy.Position() - CurrentBody().Object().Position());
    return Use<Input>().KeyPressed(*KeyNamed("W")) && Away(enemy) > kCloseBehind &&
           dot(way, Flat(CurrentBody().LookDirection())) < 0;
}

/// The nearest snowman noticed within `reach`, in the open, that the player does not outrun; or null.
SceneObject* Threat(Player& player, Senses& senses, float reach) {
    senses.Update(player);
    SceneObject* nearest = nullptr;
    for (SceneObject* enemy : senses.Threats()) {
        if (Away(*enemy) > reach || (nearest && Away(*enemy) >= Away(*nearest))) continue;
        if (!IsOutrun(*enemy) && InTheOpen(*enemy)) nearest = enemy;
    }
    return nearest;
}

/// Whether no snowman was noticed within `reach` of late: one that went round a corner may still strike a
/// player who has the bag open.
bool IsQuiet(Player& player, Senses& senses, float reach) {
    senses.Update(player);
    return !senses.Aware(reach);
}

/// Takes the firearm in hand, and waits while the hand is unsteady, in which it would not fire.
bool Draw(Player& player, const Firearm& firearm) {
    if (!CanFight()) return false;
    if (Held(player) != firearm.item) TapWidget(player, std::string(firearm.slot));
    const auto isSteady = [&] {
        return Held(player) == firearm.item &&
               std::ranges::any_of(FindAll<HeldItem>(), [](const HeldItem* item) { return item->IsReady(); });
    };
    return player.WaitUntil(isSteady, kSwitchSeconds);
}

/// The first firearm with rounds, in the hand. The slots tell the rounds of the firearm in the hand only.
/// Null when the body can fight no more, as when it fell or changed in a ritual meanwhile.
const Firearm* DrawLoaded(Player& player) {
    for (const Firearm& firearm : kFirearms) {
        // A hand that is still busy, as with a use that ends, takes it at the second try.
        if ((Draw(player, firearm) || Draw(player, firearm)) &&
            Rounds(player, firearm, "Loaded") + Rounds(player, firearm, "Carried") > 0)
            return &firearm;
    }
    if (player.options.verbose && CanFight()) fmt::print("           has no rounds left\n");
    return nullptr;
}

/// Rounds in the bag, besides those loaded, as the bag's screen counts them: the slots count only the firearm
/// in the hand, and a player keeps a tally of the rest from what it picked up and fired.
int Carried(Player& player, const char* item) {
    return static_cast<int>(ParseNumber(Read(player, {"carried", item})).value_or(0));
}

int RoundsCarried(Player& player) {
    return Carried(player, "Shotgun Shells") + Carried(player, "Pistol Rounds");
}

/// One shot, or, when none is loaded, a wait for the first round that the reload brings: a shotgun that
/// loads shell by shell may fire at once and go on loading afterwards.
void Shoot(Player& player, const Firearm& firearm) {
    const int loaded = Rounds(player, firearm, "Loaded");
    if (loaded == 0) {
        TapWidget(player, "Reload button");
        player.WaitUntil([&] { return Rounds(player, firearm, "Loaded") > 0; }, 2 * kSwitchSeconds);
        return;
    }
    TapWidget(player, "Fire button");
    // A firearm that is still being drawn fires nothing.
    if (player.WaitUntil([&] { return Rounds(player, firearm, "Loaded") < loaded; }, kShotInterval)) {
        if (player.options.verbose)
            fmt::print("           {:.2f} fires the {}, {} left\n", Time::RealNow(), firearm.item,
                       loaded - 1 + Rounds(player, firearm, "Carried"));
        // The next shot as soon as the firearm allows it, as a quick finger would.
        player.WaitUntil(
            [] {
                const UsableItem* item = UsableItem::InHandOf(CurrentBody().Object());
                return !item || !item->IsInUse();
            },
            kShotInterval);
    }
}

/// Fills the magazine while nothing comes after the player.
void Reload(Player& player, Senses& senses, const Firearm& firearm, float reach) {
    constexpr float kPatience = 5;
    const auto isFull = [&] {
        return Rounds(player, firearm, "Carried") == 0 ||
               Rounds(player, firearm, "Loaded") >= firearm.magazine;
    };
    if (isFull() || Held(player) != firearm.item) return;
    TapWidget(player, "Reload button");
    player.WaitUntil([&] { return isFull() || Threat(player, senses, reach); }, kPatience);
}

/// Takes up again what the hand held before the fight, as a player would: by its slot or from the inventory.
void TakeUp(Player& player, const std::string& item) {
    // An empty hand keeps the firearm on a walk, for more may come, but not in a use, after which the script
    // may look at the hand; one whose item went meanwhile, where the step took it, is emptied.
    const bool walking = !player.taking.empty() && player.taking.front() == "walk-to";
    if (Held(player) == item || (item == "nothing" && walking)) return;
    const std::string wanted = item == "nothing" || Read(player, {"carried", item}) == "0" ? "nothing" : item;
    // A body that changes meanwhile, as when a ritual ends, takes nothing up.
    const SceneObject* body = &CurrentBody().Object();
    const auto hasChanged = [body] {
        const CameraController* camera = CameraController::Main();
        return !camera || camera->Character() != body;
    };
    try {
        if (wanted == "nothing") {
            player.Take({"press", "Q"});
        } else if (const auto* firearm = std::ranges::find(kFirearms, item, &Firearm::item);
                   firearm != std::end(kFirearms)) {
            TapWidget(player, std::string(firearm->slot));
        } else {
            player.Take({"press", "Tab"});
            player.Take({"tap-item", item});
            player.Take({"tap", "First action"});
        }
    } catch (const LoggedComplaint&) {
        throw;
    } catch (const StepFailure&) {
        if (!hasChanged()) throw;
    }
    // The next step may use the item at once, which does nothing while it is still being raised.
    const auto isBack = [&] {
        return Held(player) == wanted && CurrentBody().IsControllable() && IsRaised();
    };
    player.WaitUntil([&] { return hasChanged() || isBack(); }, 2 * kSwitchSeconds);
    if (hasChanged()) {
        if (Read(player, {"visible", "Inventory screen"}) == "true")
            player.Take({"tap", "Inventory screen/Close"});
    } else if (!isBack()) {
        Fail("the hand does not take up {} again", item);
    }
}

/// Below this health a few more blows could end the player, who then takes the strongest first-aid kit
/// carried, even in a fight: below 55, or below three blows where the snowmen strike harder.
constexpr float kBadlyWounded = 55;
constexpr float kBlowsToSpare = 3;

float BadlyWounded(const Senses& senses) {
    return std::max(kBadlyWounded, kBlowsToSpare * senses.Blow());
}

struct FirstAidKit {
    std::string_view item;
    float heals;  ///< Health that it mends.
};
constexpr FirstAidKit kFirstAidKits[] = {
    {"Large First Aid Kit", 100}, {"Medium First Aid Kit", 50}, {"Small First Aid Kit", 25}};

/// The kit to take now, or null: the strongest when the player is badly wounded, else, when `spare` says that
/// there is time, the strongest that mends no more than was lost.
const FirstAidKit* KitToTake(Player& player, const Senses& senses, bool spare) {
    constexpr float kMost = 100;
    const float health = Health(player);
    const float lost = kMost - health;
    for (const FirstAidKit& kit : kFirstAidKits) {
        if (Read(player, {"carried", std::string(kit.item)}) == "0") continue;
        if (health < BadlyWounded(senses) || (spare && kit.heals <= lost)) return &kit;
    }
    return nullptr;
}

/// Opens the bag, picks the kit and takes it, pressing again where a press did not take, as when a blow
/// came between. False when the bag would not open or the kit's panel would not show: the bag is then closed
/// again, so that the player fights on and tries later.
bool TakeKit(Player& player, const FirstAidKit& kit) {
    constexpr int kPresses = 3;
    constexpr float kPatience = 1;
    const auto isOpen = [&] { return Read(player, {"visible", "Inventory screen"}) == "true"; };
    const auto shows = [] {
        SceneObject* action = FindObject("First action");
        return action && FindWidget(*action) && Use<Widgets>().IsReachable(*FindWidget(*action));
    };
    try {
        for (int press = 0; press < kPresses && !isOpen(); ++press) {
            player.Take({"press", "Tab"});
            player.WaitUntil(isOpen, kPatience);
        }
        // The panel may still show the item picked last, so the kit is always picked first.
        for (int press = 0; press < kPresses && isOpen() && (press == 0 || !shows()); ++press) {
            player.Take({"tap-item", std::string(kit.item)});
            player.WaitUntil(shows, kPatience);
        }
        if (isOpen() && shows()) {
            // The kit takes a while to apply, and opening the bag again meanwhile would cut it short.
            constexpr float kApplying = 4;
            const std::string carried = Read(player, {"carried", std::string(kit.item)});
            const float health = Health(player);
            player.Take({"tap", "First action"});
            const bool applied = player.WaitUntil(
                [&] {
                    return Read(player, {"carried", std::string(kit.item)}) != carried ||
                           Health(player) > health;
                },
                kApplying);
            player.WaitUntil([] { return CurrentBody().IsControllable(); }, 2 * kSwitchSeconds);
            if (applied) return true;
        }
    } catch (const LoggedComplaint&) {
        throw;
    } catch (const StepFailure&) {
    }
    if (player.options.verbose) fmt::print("           could not take a {}\n", kit.item);
    if (isOpen()) player.Take({"tap", "Inventory screen/Close"});
    player.WaitUntil([] { return CurrentBody().IsControllable(); }, 2 * kSwitchSeconds);
    return false;
}

/// Takes first-aid kits while `KitToTake` gives one, and stops at one that could not be taken: false then.
bool Heal(Player& player, const Senses& senses, bool spare) {
    const Key forward = *KeyNamed("W");
    const bool walking = Use<Input>().KeyPressed(forward);
    if (walking && KitToTake(player, senses, spare)) Use<Input>().FeedKey(forward, false);
    bool taken = true;
    while (const FirstAidKit* kit = KitToTake(player, senses, spare)) {
        if (player.options.verbose)
            fmt::print("           takes a {} at {} health\n", kit->item, Health(player));
        if (!TakeKit(player, *kit)) {
            taken = false;
            break;
        }
    }
    if (walking) Use<Input>().FeedKey(forward, true);
    return taken;
}

/// After a kit that could not be taken, the player fights on or walks on this many seconds before it tries
/// again.
constexpr float kHealAgain = 2;

/// Within this many metres a snowman is soon close enough to strike, so the player backs away while it
/// fights, running: a snowman whose arms are up only creeps on, and its blow then falls short, and one that
/// runs after the player is slower than a player who runs backwards.
constexpr float kTooClose = 3.5f;

/// Whether the body can run back from where it looks for a moment without bumping into anything.
bool HasRoomBehind() {
    constexpr float kRadius = 0.3f;
    constexpr float kHeight = 0.7f;
    constexpr float kRoom = 2;
    const Vec3 back = -Direction(Flat(CurrentBody().LookDirection()));
    return !Use<Physics>().SphereCast(CurrentBody().Object().Position() + kUp * kHeight, kRadius, back, kRoom,
                                      CurrentBody().Obstacles());
}

/// The snowman to fire at: the one that just struck; else the one last fired at while it stands within a
/// shot, for one that is finished off strikes no more; else the nearest.
SceneObject* Target(Player& player, Senses& senses, float reach, const Ref<SceneObject>& firedAt) {
    senses.Update(player);
    if (SceneObject* striker = senses.Striker(); striker && InTheOpen(*striker)) return striker;
    if (firedAt && IsStanding(*firedAt) && Away(*firedAt) <= kShotRange && senses.Noticed(*firedAt) &&
        InTheOpen(*firedAt))
        return firedAt.Get();
    return Threat(player, senses, reach);
}

/// Walks back to where the player stood before a fight moved it some metres, so that the step that the fight
/// cut into, such as the last straight steps up to a use, goes on from where it left off rather than run into
/// a post. A walk finds its own way on, and a fight that drove the player far away is not walked back into. A
/// snowman that comes on cuts it short, and a way that cannot be walked is given up.
void GoBack(Player& player, Senses& senses, Vec3 stood, float reach) {
    constexpr float kMoved = 1;
    // A player who ran backwards through a fight may stand a dozen metres off.
    constexpr float kFar = 12;
    constexpr float kNear = 0.3f;
    const float moved = distance(Flat(stood), Flat(CurrentBody().Object().Position()));
    const bool walking = !player.taking.empty() && player.taking.front() == "walk-to";
    if (walking || moved <= kMoved || moved > kFar) return;
    if (player.options.verbose)
        fmt::print("           {:.2f} walks back {:.1f} m to where it stood\n", Time::RealNow(), moved);
    try {
        Travel(player, stood, kNear, [&] { return Threat(player, senses, reach) != nullptr; });
    } catch (const LoggedComplaint&) {
        throw;
    } catch (const StepFailure&) {
    }
}

/// Stops, and turns on each snowman that is after the player within `reach`, nearest first, and fires until
/// none is left, backing away from those that come close; then takes up what the hand held and looks the way
/// it looked, so that a walk goes on. False when no rounds are left, and the walk goes on too.
bool Fight(Player& player, Senses& senses, float reach) {
    const std::string before = Chosen(player);
    // A direction, not a point: the player may back far, even past where it looked.
    const Vec3 looking = CurrentBody().LookDirection();
    const Vec3 stood = CurrentBody().Object().Position();
    const Key forward = *KeyNamed("W");
    const Key backward = *KeyNamed("S");
    const Key sprint = *KeyNamed("Left Shift");
    const bool walking = Use<Input>().KeyPressed(forward);
    if (walking) Use<Input>().FeedKey(forward, false);
    const auto backAway = [&](bool away) {
        for (const Key key : {backward, sprint}) {
            if (Use<Input>().KeyPressed(key) != away) Use<Input>().FeedKey(key, away);
        }
    };
    Ref<SceneObject> firedAt;
    float healAt = 0;
    const Firearm* firearm = DrawLoaded(player);
    for (float spent = 0; spent < kMostFightSeconds && firearm && CanFight(); spent += kGlance) {
        const Ref<SceneObject> enemy = Target(player, senses, reach, firedAt);
        if (!enemy) break;
        // A kit takes a while to apply, in which a snowman that comes on strikes: in a fight only the badly
        // wounded take one, and what else was lost is mended afterwards. With one at arm's length, shots that
        // make it flinch spare more than a kit mends, unless two more blows could end the player.
        const bool pressed = senses.Near(kTooClose) && Health(player) > 2 * senses.Blow();
        if (spent >= healAt && !pressed && KitToTake(player, senses, false)) {
            backAway(false);
            if (!Heal(player, senses, false)) healAt = spent + kHealAgain;
            if (!(firearm = DrawLoaded(player))) break;
            continue;
        }
        if (player.options.verbose)
            fmt::print("           {:.2f} fights {} at {:.1f} m with {} health\n", Time::RealNow(),
                       enemy->Name(), Away(*enemy), Health(player));
        // The view stops following when the body changes meanwhile, as in a ritual.
        if (!TryLookAtPoint(player, senses.AimAt(*enemy)) || !CanFight()) break;
        backAway(enemy && Away(*enemy) <= kTooClose && HasRoomBehind());
        if (enemy && Away(*enemy) <= kShotRange) {
            if (Rounds(player, *firearm, "Loaded") + Rounds(player, *firearm, "Carried") == 0 &&
                !(firearm = DrawLoaded(player)))
                break;
            firedAt = enemy;
            Shoot(player, *firearm);
            spent += kShotInterval;
        } else {
            // The time until it comes near fills the magazine.
            if (Rounds(player, *firearm, "Loaded") < firearm->magazine) TapWidget(player, "Reload button");
            player.Wait(kGlance);
        }
    }
    backAway(false);
    // A body that fell, or changed as in a ritual, has nothing to take up.
    if (!CanFight()) return firearm != nullptr;
    if (firearm) {
        Reload(player, senses, *firearm, reach);
        Heal(player, senses, IsQuiet(player, senses, reach));
        TakeUp(player, before);
    }
    GoBack(player, senses, stood, reach);
    LookAtPoint(player, CurrentBody().Eye() + looking * 10.0f);
    if (walking) Use<Input>().FeedKey(forward, true);
    return firearm != nullptr;
}

/// What a player picks up on the way, from this many metres.
constexpr std::string_view kSupplies[] = {"Shotgun Shells", "Pistol Rounds", "Small First Aid Kit",
                                          "Medium First Aid Kit", "Large First Aid Kit"};
constexpr float kSupplyReach = 14;

bool HoldsSupplies(const SceneObject& object) {
    const auto* held = object.Get<Inventory>();
    return held && std::ranges::any_of(kSupplies, [&](std::string_view name) {
               const auto* item = FindAsset<ItemDefinition>(name);
               return item && held->Amount(item) > 0;
           });
}

/// The nearest pickup of supplies in plain view that the body can take and that was not given up; or null.
SceneObject* SupplyInSight(const std::vector<Ref<SceneObject>>& givenUp) {
    SceneObject* nearest = nullptr;
    for (ItemPickup* pickup : FindAll<ItemPickup>()) {
        SceneObject& object = pickup->Object();
        if (std::ranges::find(givenUp, &object, [](const Ref<SceneObject>& ref) { return ref.Get(); }) !=
            givenUp.end())
            continue;
        if (!object.IsActive() || Away(object) > kSupplyReach || (nearest && Away(object) >= Away(*nearest)))
            continue;
        if (HoldsSupplies(object) && pickup->CanBeTakenBy(CurrentBody().Object()) && InView(object))
            nearest = &object;
    }
    return nearest;
}

/// Steps aside from a walk to pick it up, and looks the way it looked. False when a snowman that comes after
/// the player within `reach` cuts that short, so that it is fought first.
bool Gather(Player& player, Senses& senses, const Ref<SceneObject>& supply, float reach) {
    constexpr float kNear = 0.9f;
    const Vec3 lookingAt = CurrentBody().Eye() + CurrentBody().LookDirection() * 10.0f;
    const Key forward = *KeyNamed("W");
    Use<Input>().FeedKey(forward, false);
    if (player.options.verbose) fmt::print("           picks up {}\n", supply->Name());
    // One that cannot be reached, as one behind a crate, is left where it lies.
    bool reached = true;
    const auto threatened = [&] { return Threat(player, senses, reach) != nullptr; };
    try {
        Travel(player, AimPoint(*supply), kNear, threatened);
        if (threatened()) {
            Use<Input>().FeedKey(forward, true);
            return false;
        }
    } catch (const LoggedComplaint&) {
        throw;
    } catch (const StepFailure&) {
        reached = false;
    }
    if (reached && supply) {
        LookAtPoint(player, AimPoint(*supply));
        HoldActionKey(player, 0);
    }
    LookAtPoint(player, lookingAt);
    Use<Input>().FeedKey(forward, true);
    return true;
}

/// Whether the script's step puts something in the hand or empties it, or waits for that: a fight then would
/// leave the wrong thing in the hand.
bool HandlesTheHand(const std::vector<std::string>& step) {
    const auto is = [&](std::initializer_list<std::string_view> words) {
        return step.size() >= words.size() && std::equal(words.begin(), words.end(), step.begin());
    };
    return is({"until", "held"}) || is({"press", "Q"}) || is({"press", "Tab"}) || is({"tap-item"}) ||
           is({"tap", "First action"});
}

/// `guard [within METRES]`: from now on, whenever a snowman that is after the player comes that near in plain
/// view, the player stops, draws a loaded firearm, fights it off and takes up again what the hand held
/// before. `guard off` ends the order.
const Verb kGuard("guard", [](Player& player, Words& words) {
    constexpr float kNoticed = 10;
    if (words.Take("off")) {
        player.standingOrder = {};
        player.DismissReferee();
        return;
    }
    player.CallReferee();
    const float reach = words.NumberAfter("within", kNoticed);
    // With few rounds left, or few shells, which fell a snowman in two where the pistol takes five, a walking
    // player fights only the snowmen about to strike and outruns the rest; with none, it outruns them all
    // until it picks up more.
    constexpr int kFewRounds = 24;
    constexpr int kFewShells = 16;
    static constexpr float kAboutToStrike = 5;
    // Pickups that could not be had, as behind a window.
    std::vector<Ref<SceneObject>> givenUp;
    bool dry = false;
    double healAt = 0;
    auto senses = std::make_shared<Senses>(player.options.game.seed);
    player.standingOrder = [reach, givenUp, dry, healAt, senses](Player& on) mutable {
        if (!CanFight()) return;
        // Eyes and ears work on whatever the hands do.
        senses->Update(on);
        if (HandlesTheHand(on.taking) || IsUsing()) return;
        // Snowmen run faster than the player walks, so the player runs wherever it goes.
        Input& input = Use<Input>();
        const Key sprint = *KeyNamed("Left Shift");
        if (input.KeyPressed(sprint) != input.KeyPressed(*KeyNamed("W")))
            input.FeedKey(sprint, input.KeyPressed(*KeyNamed("W")));
        const int rounds = RoundsCarried(on);
        if (rounds > 0) dry = false;
        // One that stands, as while it waits for something, cannot outrun them.
        const bool walking = input.KeyPressed(*KeyNamed("W"));
        const bool few = rounds < kFewRounds || Carried(on, "Shotgun Shells") < kFewShells;
        const float within = walking && few ? std::min(reach, kAboutToStrike) : reach;
        // With a snowman about, a kit is taken only by one badly wounded.
        const bool spare = !Threat(on, *senses, reach) && IsQuiet(on, *senses, reach);
        if (!dry && Threat(on, *senses, within)) {
            dry = !Fight(on, *senses, within);
        } else if (Time::RealNow() >= healAt && KitToTake(on, *senses, spare)) {
            if (!Heal(on, *senses, spare)) healAt = Time::RealNow() + kHealAgain;
        } else if (input.KeyPressed(*KeyNamed("W"))) {
            if (const Ref<SceneObject> supply = SupplyInSight(givenUp)) {
                if (Gather(on, *senses, supply, reach) && supply && supply->IsActive())
                    givenUp.push_back(supply);
            }
        }
    };
});

}  // namespace
}  // namespace hm::autoplay
