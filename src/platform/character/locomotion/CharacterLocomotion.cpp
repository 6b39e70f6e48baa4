/*
 * Runs a character frame by frame: abilities first, then the walk, in which a wish becomes a
 * velocity, the motor moves the feet and the object follows. Abilities start through
 * `TryStartAbility`, at once or after a walk to a location, and end through `TryStopAbility`;
 * `AnnounceAbility` then brings states, animator and listeners into line. Active abilities can
 * slow the walk or take the body over entirely. Death, respawn and input events only reach in
 * through flags, except that death also stops the abilities.
 */
#include "platform/character/locomotion/CharacterLocomotion.h"

#include <algorithm>

#include "platform/animation/Animator.h"
#include "platform/character/CharacterEvents.h"
#include "platform/character/abilities/Ability.h"
#include "platform/character/interaction/Interactable.h"
#include "platform/core/Time.h"
#include "platform/physics/Colliders.h"
#include "platform/scene/Type.h"

namespace hm {
namespace {

constexpr float kSteepestLook = 85;
/// A true 9.81 feels like floating.
constexpr float kGravity = 18;
// Reached from rest after 30 / 18, about 1.7 seconds.
constexpr float kFastestFall = 30;
/// A body that has fallen this far below its last footing has left the world, and is put back.
constexpr float kLongestFall = 100;
constexpr float kStandstill = 0.01f;
/// Rates of smoothing, per second.
constexpr float kStepGlideRate = 14;
constexpr float kCrouchGlideRate = 10;
constexpr float kTurnRate = 12;

/// The walk to an ability's location slows within this distance, and ends there or after this time.
constexpr float kSlowingDistance = 0.8f;
constexpr float kArrivalDistance = 0.08f;
constexpr float kLongestApproach = 2;

}  // namespace

void CharacterLocomotion::Describe(Type<CharacterLocomotion>& type) {
    type.Field("walks", &CharacterLocomotion::walks)
        .Field("groundAcceleration", &CharacterLocomotion::groundAcceleration)
        .Field("airborneAcceleration", &CharacterLocomotion::airborneAcceleration)
        .Field("groundDamping", &CharacterLocomotion::groundDamping, Positive)
        .Field("stepHeight", &CharacterLocomotion::stepHeight, NotNegative)
        .Field("slopeLimit", &CharacterLocomotion::slopeLimit, Positive)
        .Field("obstacleLayers", &CharacterLocomotion::obstacleLayers);
}
HM_COMPONENT(CharacterLocomotion);

// Abilities that carry the body are stopped first, so that none goes on moving it from the new
// place. The last footing must move along: otherwise a jump to a place more than `kLongestFall`
// lower would be undone by the next `Walk`.
void CharacterLocomotion::SetPosition(Vec3 position) {
    for (Ability* ability : abilities) {
        if (ability && ability->CarriesBody()) TryStopAbility(*ability, true);
    }
    Object().SetPosition(position);
    lastFooting = position;
    motor.Release();
    eyeLag = 0;
    waitingAbility = nullptr;
}

void CharacterLocomotion::SetRotation(Quat rotation) {
    look = {0, YawOf(rotation * kForward)};
    Object().SetEuler({0, look.y, 0});
}

void CharacterLocomotion::SetPositionAndRotation(Vec3 position, Quat rotation) {
    SetPosition(position);
    SetRotation(rotation);
}

void CharacterLocomotion::TurnLook(Vec2 angles) {
    // Pitch counts downwards, so looking up is subtracted: from 80, an `angles.y` of -10 would
    // give 90 and is held at 85.
    look = {clamp(look.x - angles.y, -kSteepestLook, kSteepestLook), DeltaAngle(0, look.y + angles.x)};
}

Vec3 CharacterLocomotion::Eye() const {
    // After a step up of 0.3 the position is 0.3 higher and `eyeLag` is 0.3, so the eye starts out
    // where it was.
    return Object().Position() + kUp * (eyeHeight - eyeDrop - eyeLag);
}

void CharacterLocomotion::SetView(float standingEyeHeight, bool faceLook) {
    eyeHeight = standingEyeHeight;
    facesLook = faceLook;
}

void CharacterLocomotion::SetHeightShare(float share) {
    motor.height = standingHeight * share;
    if (capsule) capsule->SetHeight(motor.height);
}

bool CharacterLocomotion::HasRoomToStand() {
    // The motor's feet may be out of date if something else has moved the object.
    motor.feet = Object().Position();
    return motor.Fits(standingHeight);
}

// Returns true for an ability that merely waits. Waiting happens only if the character walks and
// the ability has locations; of these the nearest is taken.
bool CharacterLocomotion::TryStartAbility(Ability& ability) {
    if (!IsLive() || dead || !ability.IsLive() || ability.active || IsBlocked(ability) ||
        !ability.CanStartAbility())
        return false;
    const std::vector<MoveTowardsLocation*> locations = ability.GetMoveTowardsLocations();
    if (!walks || locations.empty()) {
        StartAbility(ability);
        return true;
    }
    location = std::ranges::min(locations, {}, [&](const MoveTowardsLocation* each) {
                   return distance(each->Object().Position(), Object().Position());
               })->Object();
    waitingAbility = ability;
    approachSeconds = 0;
    return true;
}

bool CharacterLocomotion::TryStopAbility(Ability& ability, bool force) {
    // Stopping a waiting ability cancels it, yet returns false, since it was never active and has
    // nothing to announce.
    if (waitingAbility == &ability) waitingAbility = nullptr;
    if (!ability.active || (!force && !ability.CanStopAbility())) return false;
    // Cleared before the callback, so that a stop requested from within it finds nothing left to
    // do.
    ability.active = false;
    ability.AbilityStopped(force);
    AnnounceAbility(ability, false);
    return true;
}

void CharacterLocomotion::SetState(std::string_view state, bool on) {
    // Only a real change gets through, so each state is listed at most once and the event is never
    // raised twice in a row for the same value.
    if (state.empty() || IsInState(state) == on) return;
    if (on) {
        states.emplace_back(state);
    } else {
        std::erase(states, state);
    }
    Object().Bus(kOnCharacterState).Raise(state, on);
}

bool CharacterLocomotion::IsInState(std::string_view state) const {
    return std::ranges::find(states, state) != states.end();
}

void CharacterLocomotion::OnCreate() {
    SceneObject& self = Object();
    animator = self.Get<Animator>();
    capsule = self.Get<CapsuleCollider>();
    if (capsule) {
        motor.radius = capsule->Radius();
        motor.height = capsule->Height();
    }
    // Remembered now, because `SetHeightShare` overwrites the motor's height and needs the full
    // one to scale from.
    standingHeight = motor.height;
    motor.stepHeight = stepHeight;
    motor.slopeLimit = slopeLimit;
    motor.obstacles = {.layers = obstacleLayers, .except = &self, .as = capsule};
    for (Ability* ability : self.GetAll<Ability>()) abilities.emplace_back(ability);

    self.Bus(kOnEnableGameplayInput).Subscribe(*this, [this](bool on) { inputEnabled = on; });
    self.Bus(kOnRespawn).Subscribe(*this, [this] { dead = false; });
    self.Bus(kOnDeath).Subscribe(*this, [this](Vec3, Vec3, SceneObject*) {
        // Set before the abilities stop, so that nothing they trigger can start another one.
        dead = true;
        StopAbilities();
    });
}

void CharacterLocomotion::OnEnable() {
    look = {0, YawOf(Object().Forward())};
    moveInput = {};
    // To its own position, for the side effects: at rest, nothing waiting, and a valid last
    // footing.
    SetPosition(Object().Position());
}

void CharacterLocomotion::OnFrame() {
    const float seconds = Time::Delta();
    if (seconds == 0) return;
    UpdateAbilities();
    // A creature that does not walk leaves here, with its abilities updated but no "Speed" given
    // to the animator.
    if (!walks || !IsLive()) return;
    Walk(seconds);
    GlideEye(seconds);
    if (animator) animator->SetFloat("Speed", motor.Grounded() ? length(Flat(motor.velocity)) : 0);
}

void CharacterLocomotion::OnDisable() {
    StopAbilities();
}

void CharacterLocomotion::UpdateAbilities() {
    for (Ability* ability : abilities) {
        if (!ability || !ability->IsLive()) continue;
        ability->Update();
        // The message follows the rules for starting, so it is not offered while another ability
        // blocks this one or is waiting.
        ability->ShowMessage(ability->HasMessage() && IsControllable() && !ability->active &&
                             !IsBlocked(*ability) && ability->CanStartAbility());
    }
}

// A waiting ability blocks all others, so there is never more than one approach under way.
bool CharacterLocomotion::IsBlocked(const Ability& ability) const {
    return waitingAbility || std::ranges::any_of(abilities, [&](const Ability* other) {
               return other && other->active && other->ShouldBlockAbilityStart(ability);
           });
}

void CharacterLocomotion::StartAbility(Ability& ability) {
    for (Ability* other : abilities) {
        // Not forced: an ability that may not stop yet stays active beside the new one.
        if (other && other->active && ability.ShouldStopActiveAbility(*other)) TryStopAbility(*other);
    }
    ability.active = true;
    ability.ShowMessage(false);
    ability.AbilityStarted();
    // An ability can end within its own `AbilityStarted`. Its end has then been announced already,
    // and announcing the start now would leave its state set for good.
    if (ability.active) AnnounceAbility(ability, true);
}

void CharacterLocomotion::StopAbilities() {
    for (Ability* ability : abilities) {
        if (ability) TryStopAbility(*ability, true);
    }
}

void CharacterLocomotion::AnnounceAbility(Ability& ability, bool active) {
    SetState(ability.State(), active);
    if (animator) {
        // The number comes from the active ability of highest priority, which need not be the one
        // being announced; with none active it is 0.
        const auto first =
            std::ranges::find_if(abilities, [](const Ability* each) { return each && each->active; });
        animator->SetFloat("AbilityIntData",
                           first == abilities.end() ? 0 : static_cast<float>((*first)->AbilityIntData()));
    }
    Object().Bus(kOnCharacterAbilityActive).Raise(ability, active);
}

void CharacterLocomotion::Walk(float seconds) {
    // Arriving can start the ability within this call, and the loop below then already counts it
    // as active.
    Vec3 wish = waitingAbility ? WalkTowardsLocation(seconds) : Vec3(moveInput.x, 0, moveInput.y);
    for (const Ability* ability : abilities) {
        if (!ability || !ability->active) continue;
        // The motor is left at rest and the object untouched, as the ability moves it.
        if (ability->CarriesBody()) return motor.Release();
        // Shares multiply: two abilities of 0.5 leave a quarter of the speed.
        wish *= ability->SpeedShare();
    }
    Accelerate(wish, seconds);

    const Vec3 from = motor.feet = Object().Position();
    const bool wasGrounded = motor.Grounded();
    motor.Advance(seconds);
    // Compared with the last footing, not the start of the fall, and done before the object is
    // moved.
    if (motor.feet.y < lastFooting.y - kLongestFall) return SetPosition(lastFooting);
    if (motor.Grounded()) lastFooting = motor.feet;
    // Only steps taken from the ground are smoothed; in a jump or a fall the eye goes with the
    // body.
    if (wasGrounded) eyeLag = clamp(eyeLag + motor.feet.y - from.y, -stepHeight, stepHeight);
    Object().SetPosition(motor.feet);
    Face(wish, seconds);
}

Vec3 CharacterLocomotion::WalkTowardsLocation(float seconds) {
    approachSeconds += seconds;
    // A location that is gone leaves no way to go, which counts as having arrived.
    const Vec3 way = location ? Flat(location->Position() - Object().Position()) : Vec3(0);
    if (length(way) > kArrivalDistance && approachSeconds < kLongestApproach) {
        // The way is turned back by the yaw because `Accelerate` turns every wish by it. Beyond
        // 0.8 m the wish is 1 long; at 0.4 m it is 0.5, half speed.
        return FromEuler({0, -look.y, 0}) * way / std::max(length(way), kSlowingDistance);
    }
    Ability* ability = std::exchange(waitingAbility, nullptr);
    // Asked again, since things may have changed during the walk. If the answer is no, the ability
    // is dropped.
    if (ability->CanStartAbility()) StartAbility(*ability);
    return Vec3(0);
}

void CharacterLocomotion::Accelerate(Vec3 wish, float seconds) {
    const Quat heading = FromEuler({0, look.y, 0});
    // With the defaults, a full wish gives 39.6 / 11 = 3.6 metres a second.
    const Vec3 top = heading * (wish * groundAcceleration) / groundDamping;
    Vec3 velocity = Flat(motor.velocity);
    if (motor.Supported()) {
        velocity = mix(velocity, top, Approach(groundDamping, seconds));
        // Smoothing alone only comes ever nearer to zero, so a slow rest of speed is cut off.
        if (top == Vec3(0) && length(velocity) < kStandstill) velocity = top;
    } else {
        // Someone who leaps at 5 m/s keeps that speed and can bend its direction, but steering
        // never adds to it.
        const float limit = std::max(length(velocity), length(top));
        velocity += heading * (wish * airborneAcceleration) * seconds;
        if (length(velocity) > limit) velocity *= limit / length(velocity);
    }
    motor.velocity =
        velocity +
        kUp * (motor.Grounded() ? 0 : std::max(motor.velocity.y - kGravity * seconds, -kFastestFall));
}

void CharacterLocomotion::Face(Vec3 wish, float seconds) {
    if (facesLook) return Object().SetEuler({0, look.y, 0});
    if (wish == Vec3(0)) return;
    // The wish is relative to the look, hence the sum of both yaws. Without a wish the body keeps
    // its facing.
    Object().SetRotation(
        slerp(Object().Rotation(), FromEuler({0, look.y + YawOf(wish), 0}), Approach(kTurnRate, seconds)));
}

void CharacterLocomotion::GlideEye(float seconds) {
    eyeLag = mix(eyeLag, 0.0f, Approach(kStepGlideRate, seconds));
    // At a standing height of 1.8 and a share of 0.5, the drop glides towards 0.9, and back to 0
    // on standing up.
    eyeDrop = mix(eyeDrop, standingHeight - motor.height, Approach(kCrouchGlideRate, seconds));
}

}  // namespace hm
