/*
 * Keeps an item in the world listed with the scene's manager while it is enabled, and lets its
 * physics be switched off and on. Creation gathers the rigid body and the colliders on which the
 * later methods work.
 */
#include "game/player/inventory/DroppedObject.h"

#include "game/player/inventory/DroppedObjectManager.h"
#include "platform/physics/Collider.h"
#include "platform/physics/RigidBody.h"
#include "platform/scene/Pool.h"
#include "platform/scene/Type.h"

namespace hm {

HM_COMPONENT(DroppedObject);

void DroppedObject::Describe(Type<DroppedObject>& type) {
    type.Field("flareObject", &DroppedObject::flareObject);
}

// Unfreezing does not restore earlier states: the rigid body becomes non-kinematic and each
// collider found at creation is enabled.
void DroppedObject::SetFrozen(bool frozen) {
    if (_Rigidbody) _Rigidbody->SetKinematic(frozen);
    for (Collider* collider : colliders) {
        if (collider) collider->SetEnabled(!frozen);
    }
}

void DroppedObject::OnCreate() {
    _Rigidbody = Object().Get<RigidBody>();
    // The state to which a pooled object returns when it is disabled; false without a rigid body.
    madeKinematic = _Rigidbody && _Rigidbody->IsKinematic();
    for (Collider* collider : Object().GetAllInChildren<Collider>()) colliders.emplace_back(collider);
}

void DroppedObject::OnEnable() {
    if (auto* manager = DroppedObjectManager::Instance()) manager->DroppedObjects.emplace_back(this);
}

void DroppedObject::OnDisable() {
    // One that a spawner pinned to its point must fall when the pool next hands it out for a drop.
    if (_Rigidbody && Pool::Made(Object())) _Rigidbody->SetKinematic(madeKinematic);
    if (auto* manager = DroppedObjectManager::Instance()) std::erase(manager->DroppedObjects, this);
}

}  // namespace hm
