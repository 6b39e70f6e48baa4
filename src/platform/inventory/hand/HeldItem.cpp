/*
 * Shows or hides an item's view as the bridge takes it in hand or puts it away, and tells
 * listeners. The creation step learns the item from the bridge above it; later SetInHand changes
 * the in-hand state, switching the view before the events go out.
 */
#include "platform/inventory/hand/HeldItem.h"

#include "platform/audio/Audio.h"
#include "platform/core/Time.h"
#include "platform/inventory/hand/HandMotion.h"
#include "platform/inventory/hand/InventoryBridge.h"
#include "platform/scene/Type.h"

namespace hm {

HM_COMPONENT(HeldItem);

void HeldItem::Describe(Type<HeldItem>& type) {
    type.Field("view", &HeldItem::view)
        .Field("firstPersonOnly", &HeldItem::firstPersonOnly)
        .Field("equipSound", &HeldItem::equipSound)
        .Field("monitorId", &HeldItem::monitorId)
        .Field("onEquip", &HeldItem::equipEvent)
        .Field("onUnequip", &HeldItem::unequipEvent);
}

InventoryBridge* HeldItem::Holder() const {
    return Object().GetInParents<InventoryBridge>();
}

bool HeldItem::IsReady() const {
    // Testing inHand first means that an instance without a bridge returns false before Holder()
    // is dereferenced.
    return inHand && Holder()->IsHandSteady();
}

void HeldItem::OnCreate() {
    if (const InventoryBridge* holder = Holder()) item = holder->arriving;
    const auto* hand = Object().GetInParents<HandMotion>();
    if (firstPersonOnly) firstPersonOnly->SetActive(hand && hand->IsFirstPerson());
    if (view) view->SetActive(false);
}

void HeldItem::SetInHand(bool held) {
    inHand = held;
    if (view) view->SetActive(held);
    if (held && !Time::IsHeld()) Use<Audio>().PlayAt(equipSound, Object().Position());
    (held ? onEquip : onUnequip).Raise();
    (held ? equipEvent : unequipEvent).Fire();
}

}  // namespace hm
