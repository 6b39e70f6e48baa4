#include "platform/inventory/hand/HeldItem.h"

#include "platform/inventory/hand/InventoryBridge.h"
#include "platform/scene/Type.h"

namespace hm {

HM_COMPONENT(HeldItem);

void HeldItem::Describe(Type<HeldItem>& type) {
    type.Field("view", &HeldItem::view)
        .Field("monitorId", &HeldItem::monitorId)
        .Field("onEquip", &HeldItem::equipEvent)
        .Field("onUnequip", &HeldItem::unequipEvent);
}

InventoryBridge* HeldItem::Holder() const {
    return Object().GetInParents<InventoryBridge>();
}

bool HeldItem::IsReady() const {
    return inHand && Holder()->IsHandSteady();
}

void HeldItem::OnCreate() {
    if (const InventoryBridge* holder = Holder()) item = holder->arriving;
    if (view) view->SetActive(false);
}

void HeldItem::SetInHand(bool held) {
    inHand = held;
    if (view) view->SetActive(held);
    (held ? onEquip : onUnequip).Raise();
    (held ? equipEvent : unequipEvent).Fire();
}

}  // namespace hm
