/*
 * Describes a weapon for sale and settles which of its skins applies, checking the stored choice
 * against the skin list at each request.
 */
#include "game/Skins/Item.h"

#include <algorithm>

#include "game/Skins/Skin.h"
#include "platform/core/Engine.h"
#include "platform/inventory/items/ItemDefinition.h"
#include "platform/localisation/Localisation.h"
#include "platform/store/Store.h"

namespace hm {

HM_ASSET(Item, "shopItem");

void Item::Describe(Fields<Item>& fields) {
    fields.Field("itemDefinition", &Item::itemDefinition)
        .Field("defaultSkinID", &Item::defaultSkinID)
        .Field("shopDescriprion", &Item::shopDescriprion, IsTerm)
        .Field("skins", &Item::skins);
}

const std::string& Item::WeaponName() const {
    // Static, so that the returned reference outlives the call when no definition is set.
    static const std::string none;
    return itemDefinition ? itemDefinition->Name() : none;
}

std::string Item::ChosenSkinID() const {
    std::string chosen = Provided<Store>()->Defaults().LoadOr(SkinKey(), defaultSkinID);
    // The default is returned without being looked up itself, so callers still have to test what
    // FindSkin gives for it.
    return FindSkin(chosen) ? chosen : defaultSkinID;
}

// Unset entries are passed over, and of two skins with the same ID the first wins.
const Skin* Item::FindSkin(std::string_view id) const {
    const auto found =
        std::ranges::find_if(skins, [&](const Skin* skin) { return skin && skin->GetID() == id; });
    return found == skins.end() ? nullptr : *found;
}

}  // namespace hm
