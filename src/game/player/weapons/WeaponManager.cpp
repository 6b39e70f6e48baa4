/*
 * Keeps the names of the three loadout weapons and turns them into equipment for a new run.
 * Without a save, OnCreate takes the names from the stored settings, gathers the candidate items
 * and raises onCurrentWeaponAdded, and OnStart then starts the routine that grants the weapons.
 * With a save, both step aside and OnLoad brings in the names, without granting anything.
 */
#include "game/player/weapons/WeaponManager.h"

#include <algorithm>

#include "game/Save/SaveManager.h"
#include "platform/inventory/hand/InventoryBridge.h"
#include "platform/scene/Type.h"
#include "platform/scene/World.h"
#include "platform/store/Store.h"

namespace hm {
namespace {

constexpr float kGrantDelay = 0.1f;

}  // namespace

HM_COMPONENT(WeaponManager);

void WeaponManager::Describe(Type<WeaponManager>& type) {
    type.Base<BaseSaver>()
        .Field("inventoryBridge", &WeaponManager::inventoryBridge)
        .Field("addWeaponsItemCategory", &WeaponManager::addWeaponsItemCategory);
}

WeaponManager* WeaponManager::Instance() {
    return Single<WeaponManager>();
}

void WeaponManager::AddWeapon(const ItemDefinition* weaponItem) {
    if (!inventoryBridge || !weaponItem) return;
    inventoryBridge->Equipment().Add(weaponItem);
    // An item that lacks these attributes yields a null definition and an amount of 0.
    inventoryBridge->DefaultCollection().Add(
        weaponItem->AttributeOr<const ItemDefinition*>("AmmoData", nullptr),
        weaponItem->AttributeOr("StartAmmoAmount", 0));
}

void WeaponManager::OnSave(const std::string&, const SaveSettings& settings) {
    for (size_t slot = 0; slot < names.size(); ++slot) settings.Save(kLoadoutSlots[slot].key, names[slot]);
}

void WeaponManager::OnLoad(const std::string&, const SaveSettings& settings) {
    for (size_t slot = 0; slot < names.size(); ++slot) settings.Load(kLoadoutSlots[slot].key, names[slot]);
    // The last key stands for the whole set, because OnSave writes the slots in order.
    if (settings.Has(kLoadoutSlots.back().key)) onCurrentWeaponAdded.Raise();
}

void WeaponManager::OnCreate() {
    if (SaveManager::SaveExists()) return;
    StoredFile& chosen = Provided<Store>()->Defaults();
    for (size_t slot = 0; slot < names.size(); ++slot) {
        const auto& [key, defaultWeapon] = kLoadoutSlots[slot];
        // Writes the default into the settings when the slot has no choice yet: a missing
        // "CurrentPrimaryWeapon" is stored as "XM1014" and read back on the next line.
        if (!chosen.Has(key)) chosen.Save(key, defaultWeapon);
        names[slot] = chosen.LoadOr(key, std::string(defaultWeapon));
    }
    for (const ItemCategory* category : addWeaponsItemCategory) {
        if (category) std::ranges::copy(category->Items(), std::back_inserter(weaponItems));
    }
    onCurrentWeaponAdded.Raise();
}

void WeaponManager::OnStart() {
    if (!SaveManager::SaveExists()) Start(GrantLoadout());
}

Routine WeaponManager::GrantLoadout() {
    // OnCreate has filled the names and the items long before this wait ends.
    co_await RealSeconds(kGrantDelay);
    if (!inventoryBridge) co_return;
    // What a run begins with is no find, so no notice announces it.
    Event<bool>& listen = inventoryBridge->Object().Bus(kInventoryMonitorListen);
    // No co_await stands between here and the second Raise, so the monitor is silenced for this
    // grant alone.
    listen.Raise(false);
    for (const std::string& name : names) {
        const auto found = std::ranges::find(weaponItems, name, &ItemDefinition::Name);
        // A name that matches no item of the categories is skipped, and the other slots are still
        // granted.
        if (found != weaponItems.end()) AddWeapon(*found);
    }
    listen.Raise(true);
}

}  // namespace hm
