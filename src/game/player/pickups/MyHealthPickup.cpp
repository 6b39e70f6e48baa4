#include "game/core/ItemInfo.h"
#include "game/player/health/Remedies.h"
#include "platform/character/health/HealthPickup.h"
#include "platform/scene/Type.h"

namespace hm {
namespace {

/// First aid that is used where it lies, through the `HealthPickup` on its object.
class MyHealthPickup final : public ItemInfo {
public:
    void Interact(SceneObject& character) override {
        auto* healthPickup = Object().Get<HealthPickup>();
        if (healthPickup && AcceptFirstAid(character)) healthPickup->PickUp(character);
    }
};

}  // namespace

HM_COMPONENT(MyHealthPickup);

}  // namespace hm
