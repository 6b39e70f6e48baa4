/*
 * Offers armour to the character that uses the object, and gives the object back to its pool once
 * the armour is accepted.
 */
#include "game/core/ItemInfo.h"
#include "game/player/health/Remedies.h"
#include "platform/audio/AudioClip.h"
#include "platform/scene/Pool.h"
#include "platform/scene/Type.h"

namespace hm {
namespace {

/// Armour that is put on where it lies.
class ShieldPickup final : public ItemInfo {
public:
    static void Describe(Type<ShieldPickup>& type) {
        type.Base<ItemInfo>()
            .Field("ShieldAmount", &ShieldPickup::ShieldAmount, Positive)
            .Field("pickupSound", &ShieldPickup::pickupSound);
    }

    void Interact(SceneObject& character) override {
        // When PutOnArmor returns false the pickup is not returned, so it stays where it is for
        // another try.
        if (PutOnArmor(character, ShieldAmount, pickupSound, Object().Position())) Pool::Return(Object());
    }

private:
    float ShieldAmount = 200;
    const AudioClip* pickupSound = nullptr;
};

}  // namespace

HM_COMPONENT(ShieldPickup);

}  // namespace hm
