/*
 * Takes the disabling of a pickup as its being taken: the event fires and the object may be
 * destroyed. It also supplies the translated name and makes the interaction collider ignore
 * whatever touches the object.
 */
#include "game/player/PickupInfo.h"

#include "platform/localisation/Localisation.h"
#include "platform/physics/Collider.h"
#include "platform/scene/Type.h"
#include "platform/scene/World.h"

namespace hm {

void PickupInfo::Describe(Type<PickupInfo>& type) {
    type.Field("itemName", &PickupInfo::itemName, IsTerm)
        .Field("interactCollider", &PickupInfo::interactCollider)
        .Field("destroyOnDisable", &PickupInfo::destroyOnDisable)
        .Field("eventOnDisable", &PickupInfo::eventOnDisable);
}
HM_COMPONENT(PickupInfo);

const std::string& PickupInfo::GetLocalizedName() const {
    // An empty name is returned as it is, without a lookup.
    return itemName.empty() ? itemName : Localisation::Translate(itemName);
}

void PickupInfo::OnCreate() {
    Object().Bus(kOnCollisionEnter).Subscribe(*this, [this](Collider& other) {
        if (interactCollider) interactCollider->Ignore(other);
    });
}

void PickupInfo::OnDisable() {
    // The end of the scene is not the taking of every pickup in it.
    if (Use<World>().IsTearingDown()) return;
    // Fired before Destroy, while the object still exists.
    eventOnDisable.Fire();
    if (destroyOnDisable) Destroy(Object());
}

}  // namespace hm
