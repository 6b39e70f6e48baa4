#include "platform/behaviour/TreeVariables.h"
#include "platform/character/locomotion/CharacterLocomotion.h"
#include "platform/core/Engine.h"
#include "platform/inventory/hand/InventoryBridge.h"
#include "platform/scene/Type.h"
#include "platform/scene/World.h"
#include "platform/store/Store.h"

namespace hm {

/// Applies the upgrades bought in the shop to the player of a game scene, once, when it is created, and puts
/// in the body's hand the starting weapon that an older copy of the settings may name under "CurrentWeapon".
class ShopListener final : public Component {
public:
    static void Describe(Type<ShopListener>& type) {
        type.Field("itemBaseWeapon", &ShopListener::itemBaseWeapon)
            .Field("itemSuperSnowgun", &ShopListener::itemSuperSnowgun);
    }

    void OnCreate() override {
        StoredFile& settings = Provided<Store>()->Defaults();
        player = FindWithTag("Player");
        auto* locomotion = player ? player->Get<CharacterLocomotion>() : nullptr;
        inventoryPlayer = player ? player->Get<InventoryBridge>() : nullptr;
        if (float percent = 0; locomotion && settings.Load("Sneakers", percent)) {
            // The airborne gain follows from the ground acceleration as it was.
            const Vec3 gain = locomotion->GroundAcceleration() * (percent / 100);
            locomotion->SetGroundAcceleration(locomotion->GroundAcceleration() + gain);
            locomotion->SetAirborneAcceleration(locomotion->AirborneAcceleration() + gain);
        }
        if (float percent = 0; settings.Load("Protection", percent))
            TreeGlobals().Set("MultiplierProtect", percent / 100);
    }

    // A body's hand takes nothing before the body has been enabled, so the weapon comes just before the
    // first frame.
    void OnStart() override { GiveStartingWeapon(Provided<Store>()->Defaults()); }

private:
    void GiveStartingWeapon(StoredFile& settings) {
        std::string weapon;
        if (!settings.Load("CurrentWeapon", weapon)) return PickUp(itemBaseWeapon);
        if (weapon == "Base_Weapon") {
            PickUp(itemBaseWeapon);
            if (inventoryPlayer) inventoryPlayer->SetDefaultItemSet(0);
        } else if (weapon == "Super_Snowgun") {
            PickUp(itemSuperSnowgun);
        }
    }

    /// One, straight into the hand; an item the data leaves unset is skipped.
    void PickUp(const ItemDefinition* item) {
        if (item && inventoryPlayer) inventoryPlayer->PickUp(item, 1, true);
    }

    const ItemDefinition* itemBaseWeapon = nullptr;
    const ItemDefinition* itemSuperSnowgun = nullptr;
    Ref<SceneObject> player;
    Ref<InventoryBridge> inventoryPlayer;
};

HM_COMPONENT(ShopListener);

}  // namespace hm
