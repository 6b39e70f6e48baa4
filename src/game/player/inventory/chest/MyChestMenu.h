#pragma once

#include "platform/inventory/screens/ChestMenu.h"

namespace hm {

/// The chest menu that hands equippable items straight to the player's equipment.
class MyChestMenu final : public ChestMenu {
public:
    void TakeAllItems() override;

private:
    Routine WaitForQuantityDecision(const ItemDefinition* item) override;
    void Take(const ItemAmount& taken) const;
};

}  // namespace hm
