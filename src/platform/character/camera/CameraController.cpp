/*
 * Places the camera from the character's eye and look angles, in first or third person, with
 * sphere casts that stop the lens short of obstacles. Before Follow writes a pose it compares the
 * present one with what it wrote last, and keeps the difference as an offset that it adds on top.
 * SetCharacter supplies the locomotion, without which Follow leaves the object alone.
 * FollowCharacter passes on attached characters, also to those who ask after the first was
 * attached.
 */
#include "platform/character/camera/CameraController.h"

#include "platform/character/CharacterEvents.h"
#include "platform/character/locomotion/CharacterLocomotion.h"
#include "platform/core/Time.h"
#include "platform/scene/PhaseList.h"
#include "platform/scene/Type.h"
#include "platform/scene/World.h"
#include "platform/tween/PoseTweens.h"

namespace hm {
namespace {

/// Room around the lens, in metres, that holds the corners of the near plane.
constexpr float kFirstPersonClearance = 0.12f;
constexpr float kThirdPersonClearance = 0.2f;
/// Rates of smoothing, per second.
constexpr float kBackingRate = 5;
constexpr float kCollapseRate = 3;
constexpr float kOffsetFadeRate = 8;
constexpr float kFallenEyeHeight = 0.45f;
constexpr float kFallenRoll = 18;

}  // namespace

void CameraController::Describe(Type<CameraController>& type) {
    type.Field("character", &CameraController::character)
        .Field("anchorOffset", &CameraController::anchorOffset)
        .Field("perspective", &CameraController::perspective)
        .Field("shakeSpeed", &CameraController::shakeSpeed, NotNegative)
        .Field("shakeAmplitude", &CameraController::shakeAmplitude)
        .Field("backDistance", &CameraController::backDistance, Positive)
        .Field("backRise", &CameraController::backRise);
}
HM_COMPONENT(CameraController);

CameraController* CameraController::Main() {
    CameraController* controller = Single<CameraController>();
    return controller && controller->Object().Tag() == "MainCamera" ? controller : nullptr;
}

void CameraController::SetCharacter(SceneObject* newCharacter) {
    character = newCharacter;
    locomotion = character ? character->Get<CharacterLocomotion>() : nullptr;
    head = character ? character->FindChild("Head") : nullptr;
    // The third-person view begins at full distance instead of easing out from the head; Follow
    // still cuts it to the room there is.
    currentDistance = backDistance;
    hasAttached = true;
    Object().Bus(kOnCameraAttachCharacter).Raise(newCharacter);
}

void CameraController::OnEnable() {
    // A pose set while the camera was disabled must not be taken for an outside offset.
    hasWritten = false;
    Use<PhaseList<CameraController, Phase::Camera, &CameraController::Follow>>().Join(*this);
}

void CameraController::OnStart() {
    // A character set before the start is kept and not announced twice. Otherwise the field is
    // attached even when it is null, so HasAttached() is true from here on.
    if (!hasAttached) SetCharacter(character);
}

void CameraController::Follow() {
    if (!locomotion || tween::IsWriting(Object(), tween::kPosition) ||
        tween::IsWriting(Object(), tween::kRotation)) {
        // The next Follow then drops the kept offsets, so the distance that a tween moved the
        // object is not mistaken for a shake.
        hasWritten = false;
        return;
    }
    KeepOutsideOffset();
    const bool firstPerson = perspective == Perspective::FirstPerson;
    const float clearance = firstPerson ? kFirstPersonClearance : kThirdPersonClearance;
    const Vec2 look = locomotion->LookAngles();
    const Quat heading = FromEuler({0, look.y, 0});
    // The y of anchorOffset is handed over here, which is why the positions below add only its
    // flat part.
    locomotion->SetView(anchorOffset.y + (firstPerson ? 0 : backRise), firstPerson);
    // The view sinks gradually after a death but is upright again in the first frame of a living
    // character.
    collapse = locomotion->IsDead() ? mix(collapse, 1.0f, Approach(kCollapseRate, Time::Delta())) : 0;

    if (firstPerson) {
        // The phase is accumulated, so a change of shakeSpeed alters the pace without a jump in
        // the view. At 0.1 the slow pitch wave takes 10 seconds.
        shakePhase += shakeSpeed * Time::Delta() * 2 * kPi;
        const Pose lens = FirstPersonLens();
        Object().SetPose(lens.position, lens.rotation);
    } else {
        // It jumps in front of what would hide the character, and backs away gently.
        Vec3 position =
            Reach(locomotion->HeadCentre(), locomotion->Eye() + heading * Flat(anchorOffset), clearance);
        const Vec3 back = -locomotion->LookDirection();
        const float room = distance(position, Reach(position, position + back * backDistance, clearance));
        // If the room shrinks from 3.4 to 1, the minimum gives 1 in the same frame. If it grows
        // back, the mixed value is the smaller one and closes a part of the gap in each frame.
        currentDistance = std::min(room, mix(currentDistance, room, Approach(kBackingRate, Time::Delta())));
        position += back * currentDistance;
        // The outside shift is cast as well, so a shake beside a wall does not push the lens into
        // it.
        Object().SetPose(Reach(position, position + outsideShift, clearance),
                         FromEuler(Vec3(look, 0) + outsideTurn));
    }
    // The pose is read back rather than copied from what was passed in, so that the exact
    // comparison in KeepOutsideOffset does not take a rounding difference for an outside change.
    written = {Object().LocalPosition(), Object().LocalRotation()};
    hasWritten = true;
}

void CameraController::KeepOutsideOffset() {
    const Pose found{Object().LocalPosition(), Object().LocalRotation()};
    if (!hasWritten) {
        outsideShift = outsideTurn = Vec3(0);
    } else if (found != written) {
        // The written pose already contains the earlier offset, so only the change since then is
        // added. A shake that adds 0.1 and later takes 0.1 away leaves nothing, and what remains
        // of others fades in frames without a change.
        outsideShift += found.position - written.position;
        const Vec3 from = ToEuler(written.rotation);
        const Vec3 to = ToEuler(found.rotation);
        for (int axis = 0; axis < 3; ++axis) outsideTurn[axis] += DeltaAngle(from[axis], to[axis]);
    } else {
        // A shake that began while the camera stood aside takes back more than was kept of it.
        const float left = 1 - Approach(kOffsetFadeRate, Time::Delta());
        outsideShift *= left;
        outsideTurn *= left;
    }
}

Pose CameraController::FirstPersonLens() const {
    const Vec2 look = locomotion->LookAngles();
    const Quat heading = FromEuler({0, look.y, 0});
    Vec3 position = locomotion->Eye() + heading * Flat(anchorOffset);
    Vec3 angles(look, 0);
    // The pitch is taken out as the roll comes in: looking 30 degrees down at a collapse of 0.5
    // gives a pitch of 15 and a roll of 9, before sway.
    angles += Sway() + Vec3(-look.x, 0, kFallenRoll) * collapse;
    position.y = mix(position.y, character->Position().y + kFallenEyeHeight, collapse);
    if (head) {
        // The head's animation is added after the sinking, so it still has its full effect on a
        // fallen character.
        position += heading * head->LocalPosition();
        angles += head->LocalEuler();
    }
    position = Reach(locomotion->HeadCentre(), position, kFirstPersonClearance);
    return {Reach(position, position + outsideShift, kFirstPersonClearance), FromEuler(angles + outsideTurn)};
}

// Each axis mixes a slow and a fast wave at its own pace, so the axes do not swing in step. The
// result stays within shakeAmplitude.
Vec3 CameraController::Sway() const {
    const Vec3 slow = glm::sin(Vec3(1.0f, 0.71f, 0.53f) * shakePhase);
    const Vec3 fast = glm::sin(Vec3(2.3f, 1.9f, 2.9f) * shakePhase);
    return shakeAmplitude * mix(slow, fast, 0.35f);
}

Vec3 CameraController::Reach(Vec3 from, Vec3 to, float clearance) const {
    // Stopping just short leaves the next cast a start that touches nothing.
    constexpr float kShort = 0.01f;
    // The cast goes 0.01 further than asked and the result stops 0.01 before the hit: a hit at 2 m
    // allows 1.99 m. A hit nearer than that leaves the lens at the start.
    const auto hit = Use<Physics>().SphereCast(from, clearance, to - from, distance(from, to) + kShort,
                                               locomotion->Obstacles());
    return hit ? MoveTowards(from, to, std::max(hit->distance - kShort, 0.0f)) : to;
}

void FollowCharacter(const Lifetime& owner, const std::function<void(SceneObject*)>& handler) {
    CameraController* controller = CameraController::Main();
    if (!controller) return;
    controller->Object().Bus(kOnCameraAttachCharacter).Subscribe(owner, handler);
    // An attachment that happened before the subscription is made up for here. The handler has to
    // accept null, since a camera can have attached no character.
    if (controller->HasAttached()) handler(controller->Character());
}

}  // namespace hm
