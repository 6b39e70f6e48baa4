/*
 * Two item actions that spend an item on the user's body, one for health and one for the shield.
 * Each first lets the remedy function decide, and takes the item from its collection only after
 * acceptance, so a refused item is kept.
 */
#include "game/player/health/Remedies.h"
#include "platform/audio/AudioClip.h"
#include "platform/character/health/Health.h"
#include "platform/content/Variant.h"
#include "platform/inventory/ItemCollection.h"
#include "platform/inventory/items/ItemDefinition.h"

namespace hm {
namespace {

// Both close the screen, so that the player sees the bars and reads what came of it.

class HealAction final : public ItemAction {
public:
    std::string_view Name() const override { return "Heal"; }
    bool ClosesScreen() const override { return true; }

    void Invoke(const ItemStack& stack, SceneObject* user) override {
        // An empty stack or a null user skips the call, so no notification appears then.
        Health* health = stack && user ? AcceptFirstAid(*user) : nullptr;
        if (!health) return;
        health->Heal(stack.item->AttributeOr("Heal Amount", 0.0f));
        // A stack that belongs to no collection still heals, with nothing to remove.
        if (stack.collection) stack.collection->Remove(stack.item);
    }
};

class ShieldAction final : public ItemAction {
public:
    static void Describe(Fields<ShieldAction>& fields) {
        fields.Field("shieldPickup", &ShieldAction::shieldPickup);
    }

    std::string_view Name() const override { return "Put On Armor"; }
    bool ClosesScreen() const override { return true; }

    void Invoke(const ItemStack& stack, SceneObject* user) override {
        if (!stack || !user) return;
        const float amount = stack.item->AttributeOr("Shield Amount", 0.0f);
        // The order matters: the armour is put on first, and its result decides whether the item
        // goes.
        if (PutOnArmor(*user, amount, shieldPickup, user->Position()) && stack.collection)
            stack.collection->Remove(stack.item);
    }

private:
    const AudioClip* shieldPickup = nullptr;
};

}  // namespace

HM_VARIANT(ItemAction, HealAction);
HM_VARIANT(ItemAction, ShieldAction);

}  // namespace hm
