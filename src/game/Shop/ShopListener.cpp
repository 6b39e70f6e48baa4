#include "platform/behaviour/TreeVariables.h"
#include "platform/character/locomotion/CharacterLocomotion.h"
#include "platform/core/Engine.h"
#include "platform/scene/Type.h"
#include "platform/scene/World.h"
#include "platform/store/Store.h"

namespace hm {

/// Applies the upgrades bought in the shop to the player of a game scene, once, when it is created.
class ShopListener final : public Component {
public:
    static void Describe(Type<ShopListener>&) {}

    void OnCreate() override {
        StoredFile& settings = Provided<Store>()->Defaults();
        SceneObject* player = FindWithTag("Player");
        auto* locomotion = player ? player->Get<CharacterLocomotion>() : nullptr;
        if (float percent = 0; locomotion && settings.Load("Sneakers", percent)) {
            // The airborne gain follows from the ground acceleration as it was.
            const Vec3 gain = locomotion->GroundAcceleration() * (percent / 100);
            locomotion->SetGroundAcceleration(locomotion->GroundAcceleration() + gain);
            locomotion->SetAirborneAcceleration(locomotion->AirborneAcceleration() + gain);
        }
        if (float percent = 0; settings.Load("Protection", percent))
            TreeGlobals().Set("MultiplierProtect", percent / 100);
    }
};

HM_COMPONENT(ShopListener);

}  // namespace hm
