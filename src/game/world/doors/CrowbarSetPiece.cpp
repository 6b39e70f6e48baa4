/*
 * Plays a one-time set piece with the item in the player's hand. MoveCrowbar drops the item,
 * freezes it, glides it to the end position and then starts the animation. That animation's events
 * drive the rest, and DropCrowbarPrefab lets go of both the item and the save button.
 */
#include "game/world/doors/CrowbarSetPiece.h"

#include "game/Save/SaveManager.h"
#include "game/player/inventory/DroppedObject.h"
#include "platform/animation/Animator.h"
#include "platform/audio/AudioClip.h"
#include "platform/audio/AudioSource.h"
#include "platform/inventory/hand/InventoryBridge.h"
#include "platform/scene/Type.h"
#include "platform/scene/World.h"
#include "platform/tween/PoseTweens.h"

namespace hm {
namespace {

constexpr float kPlacingSeconds = 0.5f;

}  // namespace

void CrowbarSetPiece::Describe(Type<CrowbarSetPiece>& type) {
    // OpenEnd is pure virtual here; a call through the bound member pointer reaches the derived
    // class's version.
    type.Field("crowbarEndPosition", &CrowbarSetPiece::crowbarEndPosition)
        .Field("audioSource", &CrowbarSetPiece::audioSource)
        .Operation("MoveCrowbar", &CrowbarSetPiece::MoveCrowbar)
        .Operation("OpenStart", &CrowbarSetPiece::OpenStart)
        .Operation("OpenEnd", &CrowbarSetPiece::OpenEnd)
        .Operation("DropCrowbarPrefab", &CrowbarSetPiece::DropCrowbarPrefab)
        .Operation("PlaySound", &CrowbarSetPiece::PlaySound);
}

void CrowbarSetPiece::MoveCrowbar() {
    const SceneObject* player = FindWithTag("Player");
    auto* bridge = player ? player->Get<InventoryBridge>() : nullptr;
    const Ref<Animator> animator = Object().Get<Animator>();
    // Everything is checked before the drop, so a failed condition leaves the item in the hand.
    if (used || !bridge || !bridge->ActiveItem() || !crowbarEndPosition || !animator) return;
    crowbar = bridge->Drop(bridge->ActiveItem(), InventoryBridge::Force::Yes);
    if (!crowbar) return;

    // Set only after a successful drop, so a failed one can be tried again.
    used = holdsSaveButton = true;
    SaveManager::SetStateSaveButton(false);
    if (auto* dropped = crowbar->Get<DroppedObject>()) dropped->SetFrozen(true);
    crowbar->SetParent(crowbarEndPosition);
    tween::LocalMove(*crowbar, Vec3(0), kPlacingSeconds);
    // Both tweens last equally long, so the animation starts once the item is in place. The state
    // name is captured as a view, so its text must outlive the tween.
    tween::LocalRotate(*crowbar, kNoRotation, kPlacingSeconds)
        .OnComplete(*animator, [animator, state = animationState] { animator->Play(state); });
}

void CrowbarSetPiece::DropCrowbarPrefab() {
    // Ignores the event before the item is placed and on any repeat. The save button is released
    // even if the item is gone.
    if (!std::exchange(holdsSaveButton, false)) return;
    SaveManager::SetStateSaveButton(true);
    if (!crowbar) return;
    crowbar->SetParent(nullptr);
    if (auto* dropped = crowbar->Get<DroppedObject>()) dropped->SetFrozen(false);
}

void CrowbarSetPiece::PlaySound(const AudioClip* clip) const {
    if (audioSource) audioSource->PlayOnce(clip);
}

}  // namespace hm
