#include "platform/character/abilities/Ability.h"
#include "platform/character/locomotion/CharacterLocomotion.h"
#include "platform/scene/Type.h"
#include "platform/weapons/ShootableWeapon.h"

namespace hm {
namespace {

ShootableWeapon* FirearmOf(const SceneObject& body) {
    return dynamic_cast<ShootableWeapon*>(UsableItem::InHandOf(body));
}

/// Uses the item in the hand once for each press. A press that comes early counts if it is still held when
/// the item is ready.
class UseAbility final : public Ability {
public:
    UseAbility() : Ability("Use", "Fire", Control::Hold) {}

    bool IsItemAbility() const override { return true; }
    bool CanStartAbility() override { return UsableItem::InHandOf(Object()); }

private:
    void AbilityStarted() override {
        answered = false;
        Update();
    }

    void Update() override {
        UsableItem* item = IsActive() ? UsableItem::InHandOf(Object()) : nullptr;
        if (!item || (answered && !item->Repeats()) || !item->TryUse()) return;
        answered = true;
        // An empty firearm clicks once, not in every frame.
        if (!item->IsInUse()) StopAbility();
    }

    bool answered = false;
};

/// Waits for a shot under way to end, and reloads.
class ReloadAbility final : public Ability {
public:
    ReloadAbility() : Ability("Reload", "Reload", Control::Press) {}

    bool IsItemAbility() const override { return true; }

private:
    void Update() override {
        if (!IsActive()) return;
        ShootableWeapon* firearm = FirearmOf(Object());
        if (firearm && firearm->IsInUse()) return;
        if (firearm) firearm->Reload();
        StopAbility();
    }
};

/// Looks through the sights until the next press, a reload, a sprint or a change of item.
class AimAbility final : public Ability {
public:
    AimAbility() : Ability("Aim", "Aim", Control::Toggle) {}

    bool IsItemAbility() const override { return true; }
    float SpeedShare() const override { return kSpeedShare; }
    bool CanStartAbility() override {
        const ShootableWeapon* held = FirearmOf(Object());
        return held && held->CanAim() && Locomotion().IsControllable() && !Locomotion().IsInState("Sprint");
    }

private:
    static constexpr float kSpeedShare = 0.6f;

    void AbilityStarted() override {
        firearm = FirearmOf(Object());
        firearm->SetAiming(true);
    }

    void AbilityStopped(bool) override {
        if (firearm) firearm->SetAiming(false);
    }

    void Update() override {
        if (IsActive() && !CanStartAbility()) StopAbility();
    }

    Ref<ShootableWeapon> firearm;
};

}  // namespace

HM_COMPONENT(UseAbility);
HM_COMPONENT(ReloadAbility);
HM_COMPONENT(AimAbility);

}  // namespace hm
