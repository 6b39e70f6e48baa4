/*
 * Runs a chest in the world. Interacting passes the character's inventory on to be opened, which
 * takes gameplay input from that body, marks the chest open, shows the panels and then raises the
 * events. Closing gives the input back to the remembered body and raises the closing events.
 */
#include "game/player/inventory/chest/ChestInteract.h"

#include "game/core/GlobalCache.h"
#include "game/player/inventory/chest/MyInventoryInChest.h"
#include "platform/character/CharacterEvents.h"
#include "platform/inventory/screens/ChestMenu.h"
#include "platform/scene/Type.h"

namespace hm {

void OpenChestPanels(ChestMenu& menu, Chest& chest, Inventory& client) {
    menu.BindInventory(client);
    menu.SetChest(chest);
    menu.Panel().Open();
    const GlobalCache* cache = GlobalCache::Instance();
    // The panel beside the menu is optional: without a cache or without that panel, the menu opens
    // alone.
    if (MyInventoryInChest* beside = cache ? cache->MyInventoryInChest() : nullptr) {
        beside->BindInventory(client);
        beside->SetChest(chest);
        beside->Panel().Open();
    }
}

HM_COMPONENT(ChestInteract);

void ChestInteract::Describe(Type<ChestInteract>& type) {
    type.Base<ItemInfo>()
        .Field("m_ChestMenu", &ChestInteract::m_ChestMenu)
        .Field("m_Inventory", &ChestInteract::m_Inventory)
        .Field("m_OpenEvent", &ChestInteract::m_OpenEvent)
        .Field("m_CloseEvent", &ChestInteract::m_CloseEvent);
}

Inventory* ChestInteract::Inventory() const {
    return m_Inventory;
}

void ChestInteract::Interact(SceneObject& character) {
    // The type needs its namespace here, because inside the class the plain name finds the member
    // function.
    if (auto* client = character.Get<hm::Inventory>()) Open(*client);
}

void ChestInteract::Open(hm::Inventory& client) {
    // Tested before any state changes, so that a chest without a menu does not leave the body
    // without input.
    if (!m_ChestMenu) return log::Warning("Chest Menu is null.");
    // Closing is given no client, so the body that must get its input back is kept here.
    user = client.Object();
    user->Bus(kOnEnableGameplayInput).Raise(false);
    CanInteractBool = false;
    m_IsOpen = true;
    OpenChestPanels(*m_ChestMenu, *this, client);
    OnOpen.Raise(client);
    m_OpenEvent.Fire();
}

void ChestInteract::Close() {
    if (user) user->Bus(kOnEnableGameplayInput).Raise(true);
    CanInteractBool = true;
    m_IsOpen = false;
    OnClose.Raise();
    m_CloseEvent.Fire();
}

void ChestInteract::OnCreate() {
    ItemInfo::OnCreate();
    if (!m_Inventory) m_Inventory = Object().Get<hm::Inventory>();
    if (!m_ChestMenu && GlobalCache::Instance()) m_ChestMenu = GlobalCache::Instance()->ChestMenu();
}

}  // namespace hm
