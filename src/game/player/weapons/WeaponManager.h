#pragma once

#include "game/Save/BaseSaver.h"
#include "game/player/weapons/Loadout.h"

namespace hm {

class InventoryBridge;
class ItemCategory;
class ItemDefinition;

/// Grants a new run the weapons chosen in the shop, and remembers for the whole run which they were.
class WeaponManager final : public BaseSaver {
public:
    /// Others read the names while they are created.
    static constexpr bool kGoesFirst = true;
    static void Describe(Type<WeaponManager>& type);

    /// Null in a scene without one.
    static WeaponManager* Instance();

    /// The names of the items. A continued run has none until its load.
    const std::string& CurrentPrimaryWeapon() const { return names[0]; }
    const std::string& CurrentSecondaryWeapon() const { return names[1]; }
    const std::string& CurrentTacticalWeapon() const { return names[2]; }

    /// Gives the player the weapon and its starting ammunition.
    void AddWeapon(const ItemDefinition* weaponItem);

    void OnSave(const std::string& fileName, const SaveSettings& settings) override;
    void OnLoad(const std::string& fileName, const SaveSettings& settings) override;
    void OnCreate() override;
    void OnStart() override;

    /// The names are known: from the creation step in a new game, and from the load in a continued one.
    Event<> onCurrentWeaponAdded;

private:
    SaveList List() const override { return SaveList::First; }
    Routine GrantLoadout();

    Ref<InventoryBridge> inventoryBridge;
    std::vector<const ItemCategory*> addWeaponsItemCategory;

    std::vector<const ItemDefinition*> weaponItems;
    std::array<std::string, kLoadoutSlots.size()> names;
};

}  // namespace hm
