#pragma once

#include "game/core/ItemInfo.h"
#include "platform/inventory/Chest.h"
#include "platform/scene/SceneEvent.h"

namespace hm {

class ChestMenu;

/// Shows the chest in `menu`, and the client's items in the scene's panel beside it.
void OpenChestPanels(ChestMenu& menu, Chest& chest, Inventory& client);

/// A chest in the world. While it is open, the body that opened it is out of the player's control.
class ChestInteract final : public ItemInfo, public Chest {
public:
    static void Describe(Type<ChestInteract>& type);

    hm::Inventory* Inventory() const override;
    bool IsOpen() const override { return m_IsOpen; }
    void Interact(SceneObject& character) override;
    void Open(hm::Inventory& client) override;
    void Close() override;

    void OnCreate() override;

private:
    Ref<ChestMenu> m_ChestMenu;  ///< The scene's unless given.
    Ref<hm::Inventory> m_Inventory;
    SceneEvent m_OpenEvent;
    SceneEvent m_CloseEvent;
    bool m_IsOpen = false;
    Ref<SceneObject> user;
};

}  // namespace hm
