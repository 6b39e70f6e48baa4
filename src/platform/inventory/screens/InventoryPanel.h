#pragma once

#include "platform/inventory/Inventory.h"
#include "platform/inventory/screens/DisplayPanel.h"

namespace hm {

/// What a `DisplayPanel` on the same object shows of the player's inventory.
class InventoryPanel : public Component {
public:
    void OnRead(Reader& reader, const Node& node);

    DisplayPanel& Panel() const { return *Object().Get<DisplayPanel>(); }
    /// Call it before opening the panel.
    void BindInventory(Inventory& client) { inventory = client; }

    /// Sets the panel up; only the first call does, unless `force` is set.
    virtual void Initialize(DisplayPanel& /*display*/, bool /*force*/) { initialized = true; }

    void OnCreate() override { Initialize(Panel(), false); }
    void OnEnable() override;

protected:
    /// Runs whenever the panel opens with an inventory bound.
    virtual void ShowInventory(Inventory& client) = 0;

    Ref<Inventory> inventory;
    bool initialized = false;
};

}  // namespace hm
