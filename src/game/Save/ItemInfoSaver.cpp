/*
 * Joins a save list while the item is enabled and leaves it when disabled.
 */
#include "game/Save/ItemInfoSaver.h"

#include "game/Save/SaveManager.h"
#include "platform/scene/Type.h"

namespace hm {

HM_COMPONENT(ItemInfoSaver);

void ItemInfoSaver::Describe(Type<ItemInfoSaver>& type) {
    type.Base<ItemInfo>().Field("uniqueKey", &ItemInfoSaver::uniqueKey, UniqueInScene);
}

void ItemInfoSaver::OnEnable() {
    ItemInfo::OnEnable();
    // Comes after the base class because Join can call OnLoad at once when a running load has
    // already passed this list.
    AddListener();
}

void ItemInfoSaver::OnDisable() {
    ItemInfo::OnDisable();
    RemoveListener();
}

void ItemInfoSaver::AddListener() {
    SaveManager::Join(List(), {this, *this});
}

void ItemInfoSaver::RemoveListener() {
    SaveManager::Leave(List(), *this);
}

}  // namespace hm
