#include "platform/character/abilities/Ability.h"
#include "platform/inventory/hand/InventoryBridge.h"
#include "platform/scene/Type.h"

namespace hm {
namespace {

/// Lets a button command the body's `InventoryBridge`. It is over as soon as it has started. What
/// cannot be dropped is put away instead.
class HandAbility final : public Ability {
public:
    enum class Command { ToggleEquip, Next, Previous, ItemSet, Drop };

    static void Describe(Type<HandAbility>& type) {
        type.Base<Ability>().Field("command", &HandAbility::command).Field("itemSet", &HandAbility::itemSet);
    }

    bool IsItemAbility() const override { return true; }

private:
    void AbilityStarted() override {
        if (auto* bridge = Object().Get<InventoryBridge>()) Obey(*bridge);
        StopAbility();
    }

    void Obey(InventoryBridge& bridge) const {
        switch (command) {
            case Command::ToggleEquip: bridge.ToggleEquip(); break;
            case Command::Next: bridge.EquipNext(1); break;
            case Command::Previous: bridge.EquipNext(-1); break;
            case Command::ItemSet: bridge.ToggleItemSet(itemSet); break;
            case Command::Drop:
                if (!bridge.Drop(bridge.ActiveItem())) bridge.PutAway();
                break;
        }
    }

    Command command = Command::ToggleEquip;
    int itemSet = 0;
};

}  // namespace

HM_COMPONENT(HandAbility);

}  // namespace hm
