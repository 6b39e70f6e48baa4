/*
 * Goes through an ammunition category and collects the drop prefabs whose WeaponName matches one
 * of the three current weapons.
 */
#include "game/player/weapons/LoadoutAmmo.h"

#include "game/player/weapons/WeaponManager.h"
#include "game/player/weapons/WeaponName.h"
#include "platform/inventory/items/ItemDefinition.h"

namespace hm {

std::vector<Template> LoadoutAmmo(const ItemCategory* ammoCategory) {
    std::vector<Template> pickups;
    const WeaponManager* weapons = WeaponManager::Instance();
    if (!weapons || !ammoCategory) return pickups;
    for (const ItemDefinition* item : ammoCategory->Items()) {
        const auto* fed = item->DropPrefab().Get<WeaponName>();
        if (!fed) continue;
        // The names are read anew on each pass. Until a continued run has loaded they are empty
        // and match no named weapon.
        for (const std::string& weapon : {weapons->CurrentPrimaryWeapon(), weapons->CurrentSecondaryWeapon(),
                                          weapons->CurrentTacticalWeapon()}) {
            // No break follows, so a weapon held in two slots lists its pickup twice.
            if (fed->Name() == weapon) pickups.push_back(item->DropPrefab());
        }
    }
    return pickups;
}

}  // namespace hm
