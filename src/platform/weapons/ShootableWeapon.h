#pragma once

#include "platform/inventory/hand/HeldItem.h"
#include "platform/weapons/Weapon.h"

namespace hm {

class Camera;
class Inventory;

/// A firearm. It shoots from its user's eye and feeds on the item that its own item's "AmmoData" names. Its
/// `Animator` is told whether it is "Reloading".
class ShootableWeapon final : public Weapon, public HeldItemState {
public:
    static void Describe(Type<ShootableWeapon>& type);

    const ItemDefinition* Ammunition() const override;
    int Loaded() const override { return magazine > 0 ? loaded : kNoMagazine; }
    /// With nothing left to shoot, it only clicks.
    bool TryUse() override;

    /// Does nothing when it is busy or full, or when its user has no rounds. An empty one reloads by itself.
    void Reload();

    bool CanAim() const;
    void SetAiming(bool on) { aiming = on; }

    StoredValue Record() const override;
    void Restore(const StoredValue& record) override;

    void OnCreate() override;
    void OnFrame() override;

private:
    void UseBegan() override;
    void Interrupt() override;

    int Reserve() const;
    void SetLoaded(int rounds);
    void Load(int rounds);
    void BeginReloadStep();
    void FinishReloadStep();
    void SetReloading(bool on);
    void SetAimShare(float share);
    void Recoil();

    int magazine = 8;  ///< With 0, each shot takes its round straight from the inventory.
    int pellets = 1;
    float spread = 1;  ///< The widest miss, in degrees.
    float range = 60;
    float reloadSeconds = 1.2f;
    bool loadsSingly = false;  ///< `reloadSeconds` is then for each round, and a shot cuts the reload short.
    const AudioClip* reloadSound = nullptr;
    const AudioClip* emptySound = nullptr;
    Vec2 kick{0.3f, 2};  ///< How far a shot throws the look: at most to either side, and up, in degrees.
    float zoom = 1;      ///< At 1 it cannot be aimed.
    float aimedSpread = 0;
    Vec3 aimPosition{
        0};  ///< Where its object goes, pointing straight ahead, to bring the sights before the eye.
    Ref<SceneObject> flash;  ///< Active for a moment after each shot.
    SceneEvent onShot;

    Ref<Inventory> inventory;
    Ref<Camera> camera;
    Pose rest;
    int loaded = 0;
    bool everLoaded = false;  ///< A new weapon comes into the hand loaded.
    bool reloading = false;
    double reloadStepEndsAt = 0;
    double flashEndsAt = 0;
    bool aiming = false;
    float aimShare = 0;
    float unaimedFieldOfView = 0;
    Vec2 recoilGoal{0};
    Vec2 recoilNow{0};  ///< How far the look is thrown at present.
};

}  // namespace hm
