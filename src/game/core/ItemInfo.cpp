/*
 * Swaps an item's prompt between its term and its translation as the component is enabled and
 * disabled, while prompt requests are answered by translating the term afresh.
 */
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
    // Kept before the translation overwrites it, since OnDisable puts the term back from here;
    // otherwise the next enabling would translate a translation.
    itemNameCache = itemName;
    if (!itemName.empty()) itemName = Localisation::Translate(itemNameCache);
}

std::string ItemInfo::AbilityMessage() {
    // Translated when asked, so that a prompt shown while the language changes follows it.
    const std::string& term = itemNameCache.empty() ? itemName : itemNameCache;
    return term.empty() ? term : Localisation::Translate(term);
}

void ItemInfo::OnDisable() {
    if (!itemNameCache.empty()) itemName = itemNameCache;
}

}  // namespace hm
