/*
 * Ties a quest node to an item count in an inventory. The test runs when the node starts checking
 * and again at each inventory update while the node is reached. The first can only fulfil the
 * condition, while an update can also send the node back.
 */
#include "platform/inventory/Inventory.h"
#include "platform/inventory/InventoryEvents.h"
#include "platform/quests/Quest.h"
#include "platform/scene/References.h"

namespace hm {
namespace {

/// Compares the amount of an item that the player carries with a count. A change of the inventory after which
/// that fails sends the node back.
class CheckInventoryQuestCondition final : public QuestCondition {
public:
    enum class CountType { Equals, Greater, GreaterOrEquals, Less, LessOrEquals };

    static void Describe(Fields<CheckInventoryQuestCondition>& fields) {
        fields.Field("itemDefinition", &CheckInventoryQuestCondition::itemDefinition)
            .Field("countType", &CheckInventoryQuestCondition::countType)
            .Field("count", &CheckInventoryQuestCondition::count)
            .Field("characterInventory", &CheckInventoryQuestCondition::characterInventory);
    }

    std::string Label() const override {
        return fmt::format("Check Inventory Item: {}: {}: {}", itemDefinition ? itemDefinition->Name() : "",
                           NameOf(countType), count);
    }

private:
    void OnAttach() override {
        // An inventory set in the data takes precedence over the player's. With neither, nothing
        // is subscribed and the condition stays unmet.
        if (!characterInventory) characterInventory = Inventory::OfPlayer();
        if (!characterInventory) return;
        characterInventory->Object().Bus(kInventoryOnUpdate).Subscribe(*this, [this] {
            InventoryOnUpdate();
        });
    }

    void OnStartChecking() override {
        // A failed test does nothing here; the node waits for an inventory update.
        if (IsTrue()) SetTrue();
    }

    void InventoryOnUpdate() {
        // The subscription dates from attaching, so updates also arrive before the node's turn and
        // must not move it.
        if (!OwnNode().IsReached()) return;
        // With the default of at least 1, going from 1 item to 0 sends the node back.
        IsTrue() ? SetTrue() : OwnNode().FallBack();
    }

    bool IsTrue() const {
        // Without an inventory even `Less` fails, though an amount of 0 would satisfy it.
        if (!characterInventory) return false;
        const int amount = characterInventory->Amount(itemDefinition);
        switch (countType) {
            case CountType::Equals: return amount == count;
            case CountType::Greater: return amount > count;
            case CountType::GreaterOrEquals: return amount >= count;
            case CountType::Less: return amount < count;
            case CountType::LessOrEquals: return amount <= count;
        }
        return false;
    }

    const ItemDefinition* itemDefinition = nullptr;
    CountType countType = CountType::GreaterOrEquals;
    int count = 1;
    Ref<Inventory> characterInventory;
};

HM_VARIANT(QuestCondition, CheckInventoryQuestCondition);

}  // namespace
}  // namespace hm
