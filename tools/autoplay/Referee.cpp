#include "autoplay/Referee.h"

#include <fmt/core.h>

#include <algorithm>

#include "autoplay/Steering.h"
#include "autoplay/Words.h"
#include "game/enemies/noise/CanHearHelper.h"
#include "platform/character/camera/CameraController.h"
#include "platform/character/health/AttributeManager.h"
#include "platform/character/health/Health.h"
#include "platform/character/locomotion/CharacterLocomotion.h"
#include "platform/core/Time.h"
#include "platform/physics/Physics.h"
#include "platform/render/Camera.h"
#include "platform/scene/World.h"

namespace hm::autoplay {
namespace {

// A person's limits as the referee holds the fighter to them, each a little wider than the fighter's own, so
// that a fair fighter is never called for a frame's rounding.
/// Seconds from the first moment a snowman could be known to the first shot at it.
constexpr double kReaction = 0.3;
/// Metres within which a snowman is heard unseen.
constexpr float kHeardWithin = 2.6f;
/// Metres within which a snowman may have dealt a blow, and the seconds for which it is then known.
constexpr float kStrikerWithin = 4.5f;
constexpr double kFelt = 2.1;
/// Seconds for which a snowman that could be known is kept in mind after it went out of sight and hearing.
constexpr double kMemory = 3.1;

/// The widest miss of a hand's aim at `kAimErrorAt` metres, and the least that the misses of a person's shots
/// spread by. Each miss is taken from the nearest place that the snowman was at while the hand took its aim,
/// so that a hand that aims at the middle of where it saw the snowman misses by next to nothing, a few
/// millimetres, however it moved meanwhile; the misses of a hand that errs by up to the widest miss have a
/// median near a third of it, or more.
constexpr float kAimError = 0.25f;
constexpr float kAimErrorAt = 7;
constexpr float kLeastMedianMiss = 0.1f * kAimError;
/// The shots that the median is taken from, which must be at least this many, each from this many metres or
/// more.
constexpr size_t kJudgedAims = 10;
constexpr float kAimedFrom = 3;
/// Seconds from the moment a hand takes its aim to the shot: the miss is that from the nearest place that the
/// snowman was at meanwhile.
constexpr float kTrail = 0.6f;

/// What its colliders take up, or its place.
Bounds BoundsOf(const SceneObject& enemy) {
    Bounds bounds;
    for (const Collider* collider : enemy.GetAllInChildren<Collider>()) {
        if (collider->IsLive()) bounds.Add(collider->WorldBounds());
    }
    if (bounds.IsEmpty()) bounds = {enemy.Position(), enemy.Position()};
    return bounds;
}

/// Whether some of it shows on the screen, unhidden: any of several points of its bounds, more than a person
/// needs to glimpse it.
bool OnScreen(const SceneObject& enemy, const SceneObject& body) {
    const Camera* camera = Camera::Current();
    if (!camera) return false;
    const Viewpoint view = camera->View();
    const Bounds bounds = BoundsOf(enemy);
    const Vec3 middle = bounds.Center();
    const Vec3 reach = bounds.Extents() * 0.9f;
    const Vec3 points[] = {middle,
                           middle + kUp * (bounds.Extents().y * 0.7f),
                           middle + Vec3(0, reach.y, 0),
                           middle - Vec3(0, reach.y, 0),
                           middle + Vec3(reach.x, 0, 0),
                           middle - Vec3(reach.x, 0, 0),
                           middle + Vec3(0, 0, reach.z),
                           middle - Vec3(0, 0, reach.z)};
    return std::ranges::any_of(points, [&](Vec3 point) {
        const Vec4 clip = view.worldToClip * Vec4(point, 1);
        if (clip.w <= 0 || std::abs(clip.x) > clip.w || std::abs(clip.y) > clip.w) return false;
        const auto hit = Use<Physics>().Raycast(view.eye, Direction(point - view.eye),
                                                distance(view.eye, point), {.except = &body});
        return !hit || hit->collider->Object().IsWithin(enemy);
    });
}

float Figure(const SceneObject& body, const char* name) {
    const auto* attributes = body.Get<AttributeManager>();
    const Attribute* attribute =
        attributes ? const_cast<AttributeManager*>(attributes)->GetAttribute(name) : nullptr;
    return attribute ? attribute->Value() : -1;
}

}  // namespace

Referee::Referee() {
    CanHearHelper::OnShootableItemUse.Subscribe(listening, [this](SceneObject&) {
        if (const CharacterLocomotion* body = BodyIfAny())
            shots.push_back({Time::RealNow(), body->Eye(), body->LookDirection()});
    });
}

Referee::Known* Referee::Find(const SceneObject& enemy) {
    const auto it = std::ranges::find(known, &enemy, [](const Known& k) { return k.enemy.Get(); });
    return it == known.end() ? nullptr : &*it;
}

std::string Referee::Watch(bool verbose, float frame) {
    const double now = Time::RealNow();
    std::string foul;
    // Shots of the frame are judged by what could be known before it.
    for (const Shot& shot : shots) {
        if (std::string it = Judge(shot, verbose); foul.empty()) foul = std::move(it);
    }
    shots.clear();
    const CharacterLocomotion* body = BodyIfAny();
    if (!body) return foul;
    const SceneObject& self = body->Object();
    const float health = Figure(self, "Health");
    const float shield = Figure(self, "Shield");
    const bool struck = (health >= 0 && health < lastHealth) || (shield >= 0 && shield < lastShield);
    lastHealth = health;
    lastShield = shield;
    std::erase_if(known, [&](const Known& it) { return !it.enemy || now - it.last > kMemory; });
    for (SceneObject* enemy : FindAllWithTag("Enemy")) {
        if (!IsStanding(*enemy)) continue;
        const float away = distance(enemy->Position(), self.Position());
        Known* it = Find(*enemy);
        if (struck && away <= kStrikerWithin) {
            if (!it)
                it = &known.emplace_back(Known{.enemy = Ref<SceneObject>(enemy), .first = now, .last = now});
            it->feltUntil = now + kFelt;
        }
        const bool felt = it && it->feltUntil >= now;
        if (felt || away <= kHeardWithin || OnScreen(*enemy, self)) {
            if (!it)
                it = &known.emplace_back(Known{.enemy = Ref<SceneObject>(enemy), .first = now, .last = now});
            it->last = now;
        }
        if (it) {
            it->stood = AimPoint(*enemy);
            it->trail.push_back(it->stood);
            if (it->trail.size() > static_cast<size_t>(kTrail / frame) + 1)
                it->trail.erase(it->trail.begin());
        }
    }
    return foul;
}

std::string Referee::Judge(const Shot& shot, bool verbose) {
    // The snowmen that the shot may have been aimed at: those whose middle it passes within the aim's error
    // and the breadth of a snowman. It is fair when any of them could be known long enough, nearest first,
    // for a snowman aimed at may stand in front of another.
    constexpr float kBreadth = 0.6f;
    constexpr float kFarthest = 15;
    struct Aimed {
        SceneObject* enemy;
        float along;
        float miss;
    };
    std::vector<Aimed> aimed;
    // The miss is judged from the middle, but a hand may aim at any part of the body, as at its head from
    // close by: what counts as a shot at it is one whose line passes near the body itself.
    const auto consider = [&](SceneObject& enemy, Vec3 point, const Bounds& body) {
        const Vec3 way = point - shot.eye;
        const float along = dot(way, shot.look);
        const float miss = length(way - shot.look * along);
        const Vec3 onLine = shot.eye + shot.look * along;
        const float wide = length(onLine - body.Closest(onLine));
        if (along > 0 && along <= kFarthest && wide <= kAimError * along / kAimErrorAt + kBreadth)
            aimed.push_back({&enemy, along, miss});
    };
    for (SceneObject* enemy : FindAllWithTag("Enemy")) {
        if (IsStanding(*enemy)) consider(*enemy, AimPoint(*enemy), BoundsOf(*enemy));
    }
    // One that fell a moment ago, as from the shot before, may still be fired at where it stood.
    for (const Known& it : known) {
        if (it.enemy && !IsStanding(*it.enemy)) consider(*it.enemy, it.stood, {it.stood, it.stood});
    }
    if (aimed.empty()) return {};
    std::ranges::sort(aimed, {}, &Aimed::along);
    // Seconds for which each was known, or a negative number for one that could not be known.
    const auto knownFor = [&](const Aimed& it) {
        const Known* k = Find(*it.enemy);
        return k && shot.at - k->last <= kMemory ? shot.at - k->first : -1.0;
    };
    const auto fair =
        std::ranges::find_if(aimed, [&](const Aimed& it) { return knownFor(it) >= kReaction - 1e-4; });
    const Aimed& judged = fair != aimed.end() ? *fair : aimed.front();
    const double known = knownFor(judged);
    float nearest = judged.miss;
    if (const Known* k = Find(*judged.enemy)) {
        for (const Vec3 point : k->trail) {
            const Vec3 way = point - shot.eye;
            nearest = std::min(nearest, length(way - shot.look * dot(way, shot.look)));
        }
    }
    const float miss = nearest * kAimErrorAt / judged.along;
    if (verbose)
        fmt::print(
            "           referee: {:.2f} shot at {} {:.1f} m off, {:.2f} m wide at 7 m, known for {:.2f} s\n",
            shot.at, judged.enemy->Name(), judged.along, miss, known);
    if (fair != aimed.end()) {
        if (judged.along >= kAimedFrom) misses.push_back(miss);
        return {};
    }
    if (known < 0)
        return fmt::format(
            "the player fired at {} at {:.2f} s, which it could not know: it was not on the screen "
            "nor within {} m, and had not struck",
            judged.enemy->Name(), shot.at, kHeardWithin);
    return fmt::format(
        "the player fired at {} at {:.2f} s, {:.2f} s after it could first know it: quicker than a "
        "person reacts",
        judged.enemy->Name(), shot.at, known);
}

std::string Referee::Close(bool verbose) const {
    if (misses.size() < kJudgedAims) return {};
    std::vector<float> sorted = misses;
    std::ranges::nth_element(sorted, sorted.begin() + sorted.size() / 2);
    const float median = sorted[sorted.size() / 2];
    if (verbose)
        fmt::print("           referee: the median of {} shots misses by {:.3f} m at 7 m\n", misses.size(),
                   median);
    if (median >= kLeastMedianMiss) return {};
    return fmt::format(
        "the median of the player's {} shots from {} m and further misses by {:.3f} m at 7 m, less "
        "than a person's hand: it aims too well",
        misses.size(), kAimedFrom, median);
}

}  // namespace hm::autoplay
