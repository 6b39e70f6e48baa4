/*
 * Gives first-person and third-person melee weapons one common set of hitboxes, held by the first
 * MeleeHitCollider that is found. On creation a weapon looks up that holder and initialises its
 * hitboxes with the weapon's object and the character above it. Hitboxes then hands out the
 * holder's list.
 */
#include "game/player/weapons/MeleeHitCollider.h"
#include "platform/character/locomotion/CharacterLocomotion.h"
#include "platform/scene/Type.h"
#include "platform/scene/World.h"

namespace hm {
namespace {

/// Lets a melee weapon strike with the hitboxes of the scene's `MeleeHitCollider`.
class SharedMeleeProperties : public MeleeProperties {
public:
    std::span<const MeleeHitbox> Hitboxes() const override {
        // Without a holder the weapon has an empty set of hitboxes.
        return holder ? holder->Hitboxes() : std::span<MeleeHitbox>();
    }

    void OnCreate() override {
        if (!weaponObject) return;
        holder = FindFirst<MeleeHitCollider>();
        if (!holder) return;
        const auto* character = Object().GetInParents<CharacterLocomotion>();
        // Taken by reference, because the holder's own hitboxes must be initialised and not copies
        // of them.
        for (MeleeHitbox& hitbox : holder->Hitboxes()) {
            // The character is optional and passed as null if no parent has one. A failure is
            // logged, and the loop goes on with the next hitbox.
            if (hitbox.Initialize(*weaponObject, character ? &character->Object() : nullptr)) continue;
            log::Error("Error: Unable to initialize {}. Ensure the weapon has a collider.", Object().Name());
        }
    }

private:
    Ref<MeleeHitCollider> holder;
};

class MyFirstPersonMeleeWeaponProperties final : public SharedMeleeProperties {
public:
    bool IsFirstPerson() const override { return true; }
};

class MyThirdPersonMeleeWeaponProperties final : public SharedMeleeProperties {
public:
    bool IsFirstPerson() const override { return false; }
};

}  // namespace

HM_COMPONENT(MyFirstPersonMeleeWeaponProperties);
HM_COMPONENT(MyThirdPersonMeleeWeaponProperties);

}  // namespace hm
