/*
 * Places the object that held items hang from, once per late frame. The bridge's Raised value,
 * eased and forced to 0 on a dead body, drives both modes: in third person it scales the object,
 * and in first person FollowCamera uses it to lift the object into view. FollowCamera carries the
 * trailing look and the stride from one frame to the next, which keeps the motion smooth.
 */
#include "platform/inventory/hand/HandMotion.h"

#include <algorithm>
#include <cmath>

#include "platform/character/locomotion/CharacterLocomotion.h"
#include "platform/core/Time.h"
#include "platform/inventory/hand/InventoryBridge.h"
#include "platform/scene/Type.h"
#include "platform/scene/World.h"

namespace hm {
namespace {

constexpr Vec3 kLoweredShift{0, -0.4f, -0.1f};
constexpr float kLoweredPitch = 30;
/// The hand lags behind a turn by this share, and by at most this many degrees.
constexpr float kTrailShare = 0.25f;
constexpr float kLongestTrail = 3;
constexpr float kCatchUpRate = 14;
/// Two steps, in metres, and how far the hand swings in them at walking speed.
constexpr float kStrideLength = 3.2f;
constexpr float kWalkingSpeed = 3.6f;
constexpr Vec2 kSwing{0.009f, 0.006f};
constexpr float kSmallestScale = 0.01f;

}  // namespace

HM_COMPONENT(HandMotion);

void HandMotion::Describe(Type<HandMotion>& type) {
    type.Field("firstPerson", &HandMotion::firstPerson);
}

void HandMotion::OnCreate() {
    bridge = Object().GetInParents<InventoryBridge>();
    locomotion = Object().GetInParents<CharacterLocomotion>();
    camera = FindWithTag("MainCamera");
    restPosition = Object().LocalPosition();
    restScale = Object().LocalScale();
}

void HandMotion::OnEnable() {
    // Starting from the present look keeps the hand from swinging in from old angles when the
    // component is switched on again.
    if (locomotion) trailingLook = locomotion->LookAngles();
}

void HandMotion::OnLateFrame() {
    if (!bridge || !locomotion) return;
    const float raised = locomotion->IsDead() ? 0 : smoothstep(0.0f, 1.0f, bridge->Raised());
    if (!firstPerson) {
        Object().SetLocalScale(restScale * std::max(raised, kSmallestScale));
    } else if (camera) {
        FollowCamera(raised);
    }
}

void HandMotion::FollowCamera(float raised) {
    const float catchUp = Approach(kCatchUpRate, Time::Delta());
    const Vec2 look = locomotion->LookAngles();
    // A lag of 20 degrees with catchUp at 0.2 leaves 16; a quarter of that is 4, which the clamp
    // cuts to 3.
    const Vec2 behind =
        Vec2(DeltaAngle(look.x, trailingLook.x), DeltaAngle(look.y, trailingLook.y)) * (1 - catchUp);
    trailingLook = look + behind;
    const Vec2 trail = clamp(behind * kTrailShare, -kLongestTrail, kLongestTrail);

    const float speed = locomotion->IsGrounded() ? length(Flat(locomotion->Velocity())) : 0;
    // Wrapping at a full turn causes no jump, as both sines below repeat there, and a small phase
    // keeps its precision as a float.
    stridePhase = std::fmod(stridePhase + 2 * kPi * speed * Time::Delta() / kStrideLength, 2 * kPi);
    strideShare = mix(strideShare, speed / kWalkingSpeed, catchUp);
    const Vec2 swing = kSwing * strideShare * Vec2(std::sin(stridePhase), std::sin(2 * stridePhase));

    const Quat view = camera->Rotation() * FromEuler({trail, 0});
    const Vec3 offset = restPosition + Vec3(swing, 0) + kLoweredShift * (1 - raised);
    Object().SetPose(camera->Position() + view * offset,
                     view * FromEuler({kLoweredPitch * (1 - raised), 0, 0}));
}

}  // namespace hm
