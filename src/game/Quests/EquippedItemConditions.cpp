#include "game/core/GlobalCache.h"
#include "platform/inventory/hand/InventoryBridge.h"
#include "platform/quests/Quest.h"
#include "platform/quests/QuestSystem.h"

namespace hm {
namespace {

/// A condition on the item in the human's hand. It listens once, and leaves its node alone unless the quest
/// is running and has reached it.
class EquippedItemCondition : public QuestCondition {
public:
    static void Describe(Fields<EquippedItemCondition>& fields) {
        fields.Field("activeEquippedItemDefinition", &EquippedItemCondition::activeEquippedItemDefinition);
    }

    std::string Label() const override {
        return "Check Active Equipped Item: " +
               (activeEquippedItemDefinition ? activeEquippedItemDefinition->Name() : "");
    }

protected:
    bool IsTrue() const {
        return bridge && bridge->ActiveItem() && bridge->ActiveItem() == activeEquippedItemDefinition;
    }

    virtual void OnEquipItemComplete() = 0;
    /// The item was put away or has left the inventory.
    virtual void OnUnequipItemComplete() = 0;

private:
    void OnAttach() override {
        bridge = GlobalCache::Instance() ? GlobalCache::Instance()->InventoryBridge() : nullptr;
        if (!bridge) return;
        Listen(kOnInventoryEquipItem, &EquippedItemCondition::OnEquipItemComplete);
        Listen(kOnAbilityUnequipItemComplete, &EquippedItemCondition::OnUnequipItemComplete);
        Listen(kOnInventoryRemoveItem, &EquippedItemCondition::OnUnequipItemComplete);
    }

    void Listen(const BusEvent<HeldItem&, int>& event, void (EquippedItemCondition::*handler)()) {
        bridge->Object().Bus(event).Subscribe(*this, [this, handler](const HeldItem& held, int) {
            if (held.Item() == activeEquippedItemDefinition && OwnNode().IsReached()) (this->*handler)();
        });
    }

    const ItemDefinition* activeEquippedItemDefinition = nullptr;
    Ref<InventoryBridge> bridge;
};

/// True while the item is in the hand; taking it out of the hand sends the node back.
class ActiveEquippedItemQuestCondition final : public EquippedItemCondition {
    void OnStartChecking() override {
        if (IsTrue() && !sendingBack) SetTrue();
    }

    void OnEquipItemComplete() override { QuestSystem::Instance()->Start(StateSetTrue(this)); }

    void OnUnequipItemComplete() override {
        // The hand may still report the item while it announces its going.
        sendingBack = true;
        OwnNode().FallBack();
        sendingBack = false;
    }

    static Routine StateSetTrue(Ref<ActiveEquippedItemQuestCondition> condition) {
        co_await NextFrame();
        if (condition && condition->IsTrue()) condition->SetTrue();
    }

    bool sendingBack = false;
};

/// Met by taking the item in hand, and reset by putting it away.
class CheckActiveEquippedItemQuestCondition final : public EquippedItemCondition {
    void OnEquipItemComplete() override { SetTrue(); }
    void OnUnequipItemComplete() override { Reset(); }
};

HM_VARIANT(QuestCondition, ActiveEquippedItemQuestCondition);
HM_VARIANT(QuestCondition, CheckActiveEquippedItemQuestCondition);

}  // namespace
}  // namespace hm
