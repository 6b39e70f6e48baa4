/*
 * Moves the main camera by tweens between a character and a fixed pose. Leave has to come first:
 * it records the character, the camera pose and whether an item was put away, which Return and
 * Abort use to restore things. Return restores them after a second flight, Abort at once.
 */
#include "game/player/CameraFlight.h"

#include "platform/character/CharacterEvents.h"
#include "platform/character/camera/CameraController.h"
#include "platform/inventory/hand/InventoryBridge.h"
#include "platform/tween/PoseTweens.h"

namespace hm {

void CameraFlight::Leave(SceneObject& character, const SceneObject& endPoint, float seconds, Done arrived) {
    currentCharacter = character;
    SetInputEnabled(false);
    const Ref<InventoryBridge> bridge = character.Get<InventoryBridge>();
    // Remembered so that a character who came empty-handed is not made to equip something on the
    // way back.
    toggled = bridge && bridge->ActiveItem();
    if (toggled) bridge->ToggleEquip();
    if (const CameraController* camera = CameraController::Main()) {
        startCameraPosition = camera->Object().Position();
        startCameraRotation = camera->Object().Rotation();
    }
    Fly(endPoint.Position(), endPoint.Rotation(), seconds, [bridge, arrived = std::move(arrived)] {
        if (bridge) bridge->SetEquipEnabled(false);
        arrived();
    });
}

void CameraFlight::Return(float seconds, Done back) {
    SetFollowing(true);
    Fly(startCameraPosition, startCameraRotation, seconds, [this, back = std::move(back)] {
        GiveBack();
        back();
    });
}

void CameraFlight::Abort() {
    // The completion is tied to `flight`; ending the ties first keeps an aborted flight from
    // calling its `done`.
    flight.EndTies();
    if (const CameraController* camera = CameraController::Main(); camera && flying)
        tween::Kill(camera->Object());
    flying = false;
    SetFollowing(true);
    GiveBack();
}

void CameraFlight::SetInputEnabled(bool on) const {
    if (currentCharacter) currentCharacter->Bus(kOnEnableGameplayInput).Raise(on);
}

void CameraFlight::SetFollowing(bool on) {
    if (CameraController* camera = CameraController::Main()) camera->SetEnabled(on);
}

void CameraFlight::Fly(Vec3 position, Quat rotation, float seconds, Done done) {
    const CameraController* camera = CameraController::Main();
    // Without a main camera there is nothing to wait for, and `done` runs before Fly returns.
    if (!camera) return done();
    flying = true;
    tween::Move(camera->Object(), position, seconds);
    tween::Rotate(camera->Object(), rotation, seconds).OnComplete(flight, [this, done = std::move(done)] {
        // Cleared before the call, so that a flight started from `done` keeps its own flag.
        flying = false;
        done();
    });
}

void CameraFlight::GiveBack() {
    if (auto* bridge = currentCharacter ? currentCharacter->Get<InventoryBridge>() : nullptr) {
        bridge->SetEquipEnabled(true);
        // The flag is used up here, since a second toggle would put the item away again.
        if (std::exchange(toggled, false)) bridge->ToggleEquip();
    }
    SetInputEnabled(true);
}

}  // namespace hm
