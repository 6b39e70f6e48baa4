#include "game/core/ItemInfo.h"

#include "platform/localisation/Localisation.h"
#include "platform/scene/Type.h"
#include "platform/scene/World.h"

namespace hm {

void ItemInfo::Describe(Type<ItemInfo>& type) {
    type.Field("itemName", &ItemInfo::itemName, IsTerm)
        .Field("player", &ItemInfo::player)
        .Field("CanInteractBool", &ItemInfo::CanInteractBool)
        .Operation("SetCanInteractBool", &ItemInfo::SetCanInteractBool);
}

void ItemInfo::OnCreate() {
    if (!player) player = FindWithTag("Player");
}

void ItemInfo::OnEnable() {
    itemNameCache = itemName;
    if (!itemName.empty()) itemName = Localisation::Translate(itemNameCache);
}

void ItemInfo::OnDisable() {
    if (!itemNameCache.empty()) itemName = itemNameCache;
}

}  // namespace hm
