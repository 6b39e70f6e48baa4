#include "game/Social/SocialAchievements.h"
#include "platform/inventory/InventoryEvents.h"
#include "platform/inventory/items/ItemDefinition.h"
#include "platform/scene/Type.h"

namespace hm {
namespace {

/// Reports, once in a scene, that the unknown key has entered the inventory on its object.
class KeyUnknownAchievement final : public Component {
public:
    static void Describe(Type<KeyUnknownAchievement>& type) {
        type.Field("keyUnknown", &KeyUnknownAchievement::keyUnknown);
    }

    void OnEnable() override {
        Object().Bus(kInventoryOnAdd).Subscribe(WhileEnabled(), [this](auto& added, auto&) { OnAdd(added); });
    }

private:
    void OnAdd(const ItemStack& added) {
        if (complete || added.item != keyUnknown) return;
        SocialAchievements::OpenAchievement("key_to_the_unknown");
        complete = true;
    }

    const ItemDefinition* keyUnknown = nullptr;
    bool complete = false;
};

}  // namespace

HM_COMPONENT(KeyUnknownAchievement);

}  // namespace hm
