/*
 * Listens to the inventory's craft event while enabled, reports the crafted item to analytics and
 * opens an achievement when that item is one of the listed first aid kits.
 */
#include <algorithm>

#include "game/Social/AnalyticsStatus.h"
#include "game/Social/SocialAchievements.h"
#include "game/core/Statistics.h"
#include "platform/inventory/crafting/Crafter.h"
#include "platform/inventory/items/ItemDefinition.h"
#include "platform/scene/Type.h"

namespace hm {
namespace {

/// Reports what is crafted in the inventory on its object.
class CraftAchievement final : public Component {
public:
    static void Describe(Type<CraftAchievement>& type) {
        type.Field("allFirstAidKits", &CraftAchievement::allFirstAidKits);
    }

    void OnEnable() override {
        Object().Bus(kInventoryOnCraft).Subscribe(WhileEnabled(), [this](auto&, auto& result) {
            OnCraft(result);
        });
    }

private:
    void OnCraft(const CraftingResult& result) const {
        if (result.output.empty()) return;
        // Only the first output stack is looked at; further outputs of the same craft are neither
        // reported nor matched.
        const ItemDefinition* crafted = result.output.front().item;
        // The item's name serves as the parameter name and the play time as its value.
        AnalyticsStatus::Send("Craft", {{crafted->Name(), Statistics::PlayTime()}});
        if (std::ranges::count(allFirstAidKits, crafted) > 0) SocialAchievements::OpenAchievement("healer");
    }

    std::vector<const ItemDefinition*> allFirstAidKits;
};

}  // namespace

HM_COMPONENT(CraftAchievement);

}  // namespace hm
