/*
 * Admits or refuses whoever enters by the clothes they wear, and shows the result with a lamp,
 * sounds and a door that rises to block and sinks to let pass. CheckEnter halts the countdown and
 * picks the outcome; CheckExit starts the countdown afresh, and when it runs out OnFrame lowers
 * the door and restores the lamp. The timer has a second use: while it is above zero, repeated
 * refusals and the admitting sound are held back.
 */
#include "game/world/laboratory/LaboratorySecurity.h"

#include "game/HUDManager/GlobalHUD.h"
#include "game/player/bodies/SnowmanClothes.h"
#include "platform/audio/AudioClip.h"
#include "platform/audio/AudioSource.h"
#include "platform/core/Time.h"
#include "platform/physics/Collider.h"
#include "platform/scene/Activation.h"
#include "platform/scene/Type.h"
#include "platform/tween/PoseTweens.h"

namespace hm {
namespace {

constexpr Color kAdmitted{0, 1, 0, 1};
constexpr Color kRefused{1, 0, 0, 1};
constexpr float kHoldSeconds = 6;
/// The door's local heights, in metres.
constexpr float kRaised = 0.1f;
// Lies 0.03 above the resting height, so that a door which stopped a little short still counts as
// lowered.
constexpr float kNearlyLowered = -2.6f;
constexpr float kLowered = -2.63f;
constexpr float kRaiseSeconds = 0.1f;
constexpr float kLowerSeconds = 0.5f;

}  // namespace

void LaboratorySecurity::Describe(Type<LaboratorySecurity>& type) {
    type.Field("securityLampMaterial", &LaboratorySecurity::securityLampMaterial)
        .Field("securityLampAudioSource", &LaboratorySecurity::securityLampAudioSource)
        .Field("soundAccessIsAllowed", &LaboratorySecurity::soundAccessIsAllowed)
        .Field("soundAccessIsDenied", &LaboratorySecurity::soundAccessIsDenied)
        .Field("securityDoor", &LaboratorySecurity::securityDoor)
        .Field("soundSecurityDoor", &LaboratorySecurity::soundSecurityDoor)
        .Field("securityCollider", &LaboratorySecurity::securityCollider)
        .Field("trigger", &LaboratorySecurity::trigger)
        .Field("accessIsAllowedEvent", &LaboratorySecurity::accessIsAllowedEvent)
        .Field("accessIsDeniedEvent", &LaboratorySecurity::accessIsDeniedEvent)
        .Field("defaultLampMaterialEmissionColor", &LaboratorySecurity::defaultLampMaterialEmissionColor)
        .Operation("CheckEnter", &LaboratorySecurity::CheckEnter)
        .Operation("CheckExit", &LaboratorySecurity::CheckExit)
        .Operation("DisableProtection", &LaboratorySecurity::DisableProtection)
        .Operation("AccessIsAllowed", &LaboratorySecurity::AccessIsAllowed)
        .Operation("AccessIsDenied", &LaboratorySecurity::AccessIsDenied);
}

HM_COMPONENT(LaboratorySecurity);

void LaboratorySecurity::CheckEnter(const Collider& other) {
    timerActive = false;
    const auto* clothes = other.Object().GetInParents<SnowmanClothes>();
    // A collider with no SnowmanClothes among its parents is refused, just like the wrong clothes.
    clothes && clothes->CurrentClothes() == ClothSnowman::Professor ? AccessIsAllowed() : AccessIsDenied();
}

void LaboratorySecurity::CheckExit() {
    timer = kHoldSeconds;
    timerActive = true;
}

void LaboratorySecurity::DisableProtection() {
    SetActive({securityCollider, trigger}, false);
    LowerDoor();
}

void LaboratorySecurity::AccessIsAllowed() {
    accessIsAllowedEvent.Fire();
    SetActive(securityCollider, false);
    SetLamp(kAdmitted);
    // Coming back within the hold stops its countdown, which would leave the door up before the admitted.
    LowerDoor();
    // A timer above zero means that an earlier refusal or exit is still being held, so the sound
    // is not played for a quick return.
    if (securityLampAudioSource && timer <= 0) securityLampAudioSource->PlayOnce(soundAccessIsAllowed);
}

void LaboratorySecurity::AccessIsDenied() {
    if (timer > 0) return;
    accessIsDeniedEvent.Fire();
    GlobalHUD::Notification("Access Is Denied");
    // Only sets the time and does not start it running: the door stays up until CheckExit begins
    // the countdown.
    timer = kHoldSeconds;
    MoveDoor(kRaised, kRaiseSeconds);
    SetLamp(kRefused);
    if (securityLampAudioSource) securityLampAudioSource->PlayOnce(soundAccessIsDenied);
}

void LaboratorySecurity::OnFrame() {
    // The timer shrinks only while timerActive is set. With 0.02 s left, a frame of 0.03 s takes
    // it to -0.01 and the hold ends; the value then stays at or below zero, which lets the next
    // refusal through.
    if (!timerActive || (timer -= Time::Delta()) > 0) return;
    LowerDoor();
    timerActive = false;
    SetLamp(defaultLampMaterialEmissionColor);
}

void LaboratorySecurity::MoveDoor(float height, float seconds) const {
    if (!securityDoor) return;
    // The sound plays on each call, so callers should ask for a move only when the door has
    // somewhere to go.
    if (auto* source = securityDoor->Get<AudioSource>()) source->PlayOnce(soundSecurityDoor);
    tween::LocalMoveAxis(*securityDoor, 1, height, seconds);
}

void LaboratorySecurity::LowerDoor() const {
    // A door at 0.1 is above -2.6 and gets moved; one resting at -2.63 is not, which spares it a
    // needless tween and sound when several paths ask for lowering.
    if (securityDoor && securityDoor->LocalPosition().y > kNearlyLowered) MoveDoor(kLowered, kLowerSeconds);
}

}  // namespace hm
