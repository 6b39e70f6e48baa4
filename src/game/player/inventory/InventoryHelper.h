#pragma once

#include "platform/scene/Component.h"

namespace hm {

class InventoryBridge;
class ItemDefinition;

/// Gives the player items and takes them away after a delay in game time. The save button is held meanwhile,
/// since a save knows nothing of a change that is still to come.
class InventoryHelper final : public Component {
public:
    static void Describe(Type<InventoryHelper>& type);
    /// Null in a scene without one.
    static InventoryHelper* Instance();

    /// An equippable item is also taken in hand.
    void Add(const ItemDefinition* item, int count, float delay);
    /// A body has one slot, so `slotID` makes no difference.
    void Remove(const ItemDefinition* item, int slotID, int count, float delay);

    void OnCreate() override;

private:
    void ChangeAfter(float delay, std::function<void(InventoryBridge&)> change);

    Ref<InventoryBridge> inventoryBridge;
};

}  // namespace hm
