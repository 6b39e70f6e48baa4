/*
 * Places a character at a pose, revives it and then announces that. `OnCreate` keeps the first
 * pose for when there is no respawn point, and `Respawn` ends in `RespawnAt`.
 */
#include "platform/character/health/Respawner.h"

#include "platform/character/CharacterEvents.h"
#include "platform/character/health/Health.h"
#include "platform/character/locomotion/CharacterLocomotion.h"
#include "platform/scene/Type.h"

namespace hm {

void Respawner::Describe(Type<Respawner>& type) {
    type.Field("respawnPoint", &Respawner::respawnPoint).Operation("Respawn", &Respawner::Respawn);
}
HM_COMPONENT(Respawner);

void Respawner::Respawn() {
    const Pose pose = respawnPoint ? Pose{respawnPoint->Position(), respawnPoint->Rotation()} : start;
    RespawnAt(pose.position, pose.rotation);
}

void Respawner::RespawnAt(Vec3 position, Quat rotation) {
    // A locomotion also resets its last footing, its look and a waiting ability, which a bare
    // change of pose would leave stale.
    if (auto* locomotion = Object().Get<CharacterLocomotion>()) {
        locomotion->SetPositionAndRotation(position, rotation);
    } else {
        Object().SetPose(position, rotation);
    }
    if (auto* health = Object().Get<Health>()) health->Revive();
    // Last, so that listeners find the character placed and healed.
    Object().Bus(kOnRespawn).Raise();
}

void Respawner::OnCreate() {
    start = {Object().Position(), Object().Rotation()};
}

}  // namespace hm
