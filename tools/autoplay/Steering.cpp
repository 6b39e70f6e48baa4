#include "autoplay/Steering.h"

#include "autoplay/Words.h"
#include "platform/character/camera/CameraController.h"
#include "platform/character/health/Health.h"
#include "platform/character/locomotion/CharacterLocomotion.h"
#include "platform/core/Time.h"
#include "platform/physics/Physics.h"

namespace hm::autoplay {
namespace {

constexpr float kPatience = 3;
constexpr float kAimTolerance = 0.3f;
constexpr float kSteepestAim = 84;
/// The player walks only while facing the goal about this well, in degrees.
constexpr float kWalkingAim = 25;
/// How long a body glides on after the key is lifted, in seconds at its full speed.
constexpr float kGlide = 0.09f;
constexpr float kProgress = 0.05f;

/// A hand on the mouse, which learns from its first small move how far the view turns.
class Mouse {
public:
    /// Runs one frame with a move towards the look angles `wanted`; returns the degrees that were missing.
    float Turn(Player& player, Vec2 wanted) {
        const Vec2 before = CurrentBody().LookAngles();
        const Vec2 missing(DeltaAngle(before.y, wanted.y), before.x - wanted.x);
        const Vec2 counts = degreesPerCount > 0 ? missing / degreesPerCount : Vec2(missing.x < 0 ? -1 : 1, 0);
        Input& input = Use<Input>();
        if (input.MouseCaptured()) input.FeedMouseMotion(input.MousePosition(), counts);
        const double started = Time::RealNow();
        player.Step();
        // A frame in which a standing order took over, as for a fight, turned the view by more than the move.
        const bool aside = Time::RealNow() - started > 1.5 * player.FrameSeconds();
        if (degreesPerCount == 0 && !aside)
            degreesPerCount = std::abs(DeltaAngle(before.y, CurrentBody().LookAngles().y));
        return length(missing);
    }

private:
    float degreesPerCount = 0;
};

Vec2 AnglesTo(Vec3 point) {
    const Vec3 way = point - CurrentBody().Eye();
    return {clamp(-degrees(std::atan2(way.y, length(Flat(way)))), -kSteepestAim, kSteepestAim), YawOf(way)};
}

}  // namespace

CharacterLocomotion* BodyIfAny() {
    const CameraController* camera = CameraController::Main();
    return camera && camera->Character() ? camera->Character()->Get<CharacterLocomotion>() : nullptr;
}

CharacterLocomotion& CurrentBody() {
    CharacterLocomotion* body = BodyIfAny();
    if (!body) Fail("the camera follows nobody");
    return *body;
}

bool IsStanding(const SceneObject& enemy) {
    const auto* health = enemy.Get<Health>();
    return enemy.IsActive() && health && health->IsAlive();
}

Vec3 AimPoint(const SceneObject& object) {
    for (const Collider* collider : object.GetAllInChildren<Collider>()) {
        if (collider->IsLive()) return collider->WorldBounds().Center();
    }
    return object.Position();
}

bool TryLookAtPoint(Player& player, Vec3 point) {
    // A look takes a frame or two; one that takes longer may have learnt from a move that something else,
    // such as a firearm's kick, added to, and so learns again.
    constexpr float kRelearning = 0.5f;
    Mouse mouse;
    float learnt = 0;
    for (float spent = 0; mouse.Turn(player, AnglesTo(point)) > kAimTolerance;
         spent += player.FrameSeconds()) {
        if (spent > kPatience) return false;
        if (spent - learnt > kRelearning) {
            mouse = Mouse();
            learnt = spent;
        }
    }
    return true;
}

void LookAtPoint(Player& player, Vec3 point) {
    if (TryLookAtPoint(player, point)) return;
    const auto* health = CurrentBody().Object().Get<Health>();
    if (health && !health->IsAlive()) {
        const Vec3 at = CurrentBody().Object().Position();
        Fail("the player died at {:.1f} {:.1f} {:.1f}", at.x, at.y, at.z);
    }
    Fail("the player cannot look around");
}

void HoldActionKey(Player& player, float seconds) {
    const Key action = *KeyNamed("E");
    Use<Input>().FeedKey(action, true);
    player.Step();
    player.Wait(seconds);
    Use<Input>().FeedKey(action, false);
    player.Step();
}

bool TryWalkTo(Player& player, Vec3 goal, const Stride& stride) {
    const auto way = [&] { return Flat(goal - CurrentBody().Object().Position()); };
    const Key forward = *KeyNamed("W");
    Mouse mouse;
    bool walking = false;
    float nearest = length(way());
    float stalled = 0;
    while (stalled < stride.patience && !(stride.interrupted && stride.interrupted())) {
        const float speed = length(Flat(CurrentBody().Velocity()));
        if (length(way()) - speed * ((stride.brakes ? kGlide : 0) + player.FrameSeconds() / 2) <= stride.near)
            break;
        const bool facing = std::abs(DeltaAngle(CurrentBody().LookAngles().y, YawOf(way()))) < kWalkingAim;
        if (facing != walking) Use<Input>().FeedKey(forward, walking = facing);
        mouse.Turn(player, {0, YawOf(way())});
        stalled += player.FrameSeconds();
        if (length(way()) < nearest - kProgress) {
            nearest = length(way());
            stalled = 0;
        }
    }
    if (walking) Use<Input>().FeedKey(forward, false);
    return stalled < stride.patience;
}

void WalkTo(Player& player, Vec3 goal, float near, const std::function<bool()>& arrived) {
    if (!TryWalkTo(player, goal, {.near = near, .interrupted = arrived})) FailAsStuck(goal);
}

void FailAsStuck(Vec3 goal) {
    const Vec3 at = CurrentBody().Object().Position();
    const auto* health = CurrentBody().Object().Get<Health>();
    if (health && !health->IsAlive())
        Fail("the player died at {:.1f} {:.1f} {:.1f}, {:.1f} m short", at.x, at.y, at.z,
             length(Flat(goal - at)));
    Fail("the player is stuck at {:.1f} {:.1f} {:.1f}, {:.1f} m short", at.x, at.y, at.z,
         length(Flat(goal - at)));
}

}  // namespace hm::autoplay
