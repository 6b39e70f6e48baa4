#pragma once

#include <vector>

#include "platform/content/Asset.h"

namespace hm {

class ItemDefinition;
class Skin;

/// A weapon as the shop sells it, written `shopItem Name:`.
class Item final : public Asset {
public:
    static void Describe(Fields<Item>& fields);

    const hm::ItemDefinition* ItemDefinition() const { return itemDefinition; }
    /// The name of the item definition, which keys the weapon's ownership, slot and skin.
    const std::string& WeaponName() const;
    const std::string& DefaultSkinID() const { return defaultSkinID; }
    const std::vector<const Skin*>& Skins() const { return skins; }
    const std::string& ShopDescriprion() const { return shopDescriprion; }

    /// The key of the chosen skin's ID.
    std::string SkinKey() const { return "Skin" + WeaponName(); }
    /// The stored choice if it names a skin of the weapon, else the default.
    std::string ChosenSkinID() const;
    /// The skin of that ID, or null.
    const Skin* FindSkin(std::string_view id) const;

private:
    const hm::ItemDefinition* itemDefinition = nullptr;
    std::string defaultSkinID;
    std::string shopDescriprion;  ///< A term.
    std::vector<const Skin*> skins;
};

}  // namespace hm
