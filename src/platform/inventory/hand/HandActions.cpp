/*
 * Offers two item actions that forward to the user's `InventoryBridge`. For a user with a bridge
 * exactly one of them can be invoked on a stack, depending on whether its item is the chosen one.
 */
#include "platform/content/Variant.h"
#include "platform/inventory/hand/InventoryBridge.h"

namespace hm {
namespace {

// Null for a missing user as well as for one without a bridge; both actions then refuse in
// `CanInvoke` and do nothing in `Invoke`.
InventoryBridge* BridgeOf(const SceneObject* user) {
    return user ? user->Get<InventoryBridge>() : nullptr;
}

class TakeInHandAction final : public ItemAction {
public:
    std::string_view Name() const override { return "Take In Hand"; }
    bool CanInvoke(const ItemStack& stack, SceneObject* user) const override {
        return BridgeOf(user) && BridgeOf(user)->ChosenItem() != stack.item;
    }
    void Invoke(const ItemStack& stack, SceneObject* user) override {
        if (InventoryBridge* bridge = BridgeOf(user)) bridge->Equip(stack.item);
    }
    bool ClosesScreen() const override { return true; }
};

class PutAwayAction final : public ItemAction {
public:
    std::string_view Name() const override { return "Put Away"; }
    bool CanInvoke(const ItemStack& stack, SceneObject* user) const override {
        return BridgeOf(user) && BridgeOf(user)->ChosenItem() == stack.item;
    }
    // The stack is not needed, since `CanInvoke` has matched it with the chosen item.
    void Invoke(const ItemStack&, SceneObject* user) override {
        if (InventoryBridge* bridge = BridgeOf(user)) bridge->PutAway();
    }
};

}  // namespace

HM_VARIANT(ItemAction, TakeInHandAction);
HM_VARIANT(ItemAction, PutAwayAction);

}  // namespace hm
