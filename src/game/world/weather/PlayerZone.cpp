/*
 * Turns trigger contacts of the player's collider into paired calls of Enter and Leave, with
 * objectInTrigger as the record of who is inside.
 */
#include "game/world/weather/PlayerZone.h"

#include "game/world/blocks/PlayerCollider.h"
#include "platform/character/CharacterEvents.h"

namespace hm {

void PlayerZone::OnEnable() {
    Object().Bus(kOnTriggerEnter).Subscribe(WhileEnabled(), [this](Collider& other) {
        OnTriggerEnter(other);
    });
    Object().Bus(kOnTriggerExit).Subscribe(WhileEnabled(), [this](Collider& other) {
        OnTriggerExit(&other);
    });
}

void PlayerZone::OnTriggerEnter(Collider& other) {
    if (!layerMask.Contains(other.Object().Layer()) || !IsPlayerCollider(other)) return;
    // Ends an earlier stay first, to keep the pairs; with nobody inside, the null collider returns
    // early.
    OnTriggerExit(objectInTrigger);
    objectInTrigger = other;
    SceneObject& body = other.Object().GetInParents<PlayerInput>()->Object();
    body.Bus(kOnRespawn).Subscribe(stay, [this] { OnTriggerExit(objectInTrigger); });
    Enter(body);
}

void PlayerZone::OnTriggerExit(const Collider* other) {
    if (!other || other != objectInTrigger) return;
    // Cleared before Leave, so a trigger exit after a respawn finds no match.
    objectInTrigger = nullptr;
    stay.EndTies();
    Leave();
}

}  // namespace hm
