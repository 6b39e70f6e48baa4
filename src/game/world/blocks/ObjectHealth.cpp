#include <algorithm>

#include "platform/character/health/Health.h"
#include "platform/inventory/hand/HeldItem.h"
#include "platform/inventory/items/ItemDefinition.h"
#include "platform/scene/Type.h"

namespace hm {

/// The health of a breakable thing, which may yield to certain weapons only.
class ObjectHealth final : public Health {
public:
    static void Describe(Type<ObjectHealth>& type) {
        type.Base<Health>().Field("takeDamageOnlyThisWeapons", &ObjectHealth::takeDamageOnlyThisWeapons);
    }

    void Damage(const DamageData& damage) override {
        const auto* weapon = damage.originator ? damage.originator->Get<HeldItem>() : nullptr;
        if (takeDamageOnlyThisWeapons.empty() ||
            (weapon && std::ranges::count(takeDamageOnlyThisWeapons, weapon->Item()) > 0)) {
            Health::Damage(damage);
        }
    }

private:
    std::vector<const ItemDefinition*> takeDamageOnlyThisWeapons;  ///< Empty: any damage counts.
};

HM_COMPONENT(ObjectHealth);

}  // namespace hm
