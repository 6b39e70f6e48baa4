/*
 * Opens and closes the inventory's screens for the followed character and holds gameplay input
 * back while the inventory panel is open. Opening turns input off on the body and remembers that
 * body; the panel's `closed` event turns it on again for the same one, whoever closed the panel.
 * The button, a death and a change of character all close through `CloseAll`.
 */
#include "platform/inventory/screens/DisplayPanelManager.h"

#include <algorithm>

#include "platform/character/CharacterEvents.h"
#include "platform/character/locomotion/CharacterLocomotion.h"
#include "platform/core/Time.h"
#include "platform/input/Input.h"
#include "platform/inventory/screens/InventoryPanel.h"
#include "platform/scene/Type.h"

namespace hm {
namespace {

const ButtonName kInventoryButton("Inventory");

}  // namespace

HM_COMPONENT(DisplayPanelManager);

void DisplayPanelManager::Describe(Type<DisplayPanelManager>& type) {
    type.Field("inventoryPanel", &DisplayPanelManager::inventoryPanel)
        .Field("otherPanels", &DisplayPanelManager::otherPanels)
        .Operation("OpenInventory", &DisplayPanelManager::OpenInventory);
}

void DisplayPanelManager::OnRead(Reader& reader, const Node& node) {
    if (!inventoryPanel) reader.Error(node, "needs its inventory panel");
}

bool DisplayPanelManager::IsAnyOpen() const {
    return inventoryPanel->IsOpen() ||
           std::ranges::any_of(otherPanels, &DisplayPanel::IsOpen, &Ref<DisplayPanel>::Get);
}

void DisplayPanelManager::OpenInventory() {
    auto* inventory = m_Character ? m_Character->Get<Inventory>() : nullptr;
    // Looked up only when there is an inventory, so one null check covers a missing body,
    // inventory or locomotion.
    const auto* locomotion = inventory ? m_Character->Get<CharacterLocomotion>() : nullptr;
    if (!locomotion || !locomotion->IsControllable() || IsAnyOpen()) return;
    suspendedBody = m_Character;
    suspendedBody->Bus(kOnEnableGameplayInput).Raise(false);
    // The pages are bound while the panel is still closed, because opening it enables them and
    // they show their inventory at that point.
    for (InventoryPanel* page : inventoryPanel->Object().GetAllInChildren<InventoryPanel>()) {
        page->BindInventory(*inventory);
    }
    inventoryPanel->Open();
}

void DisplayPanelManager::CloseAll() {
    inventoryPanel->Close();
    for (DisplayPanel* panel : otherPanels) panel->Close();
}

void DisplayPanelManager::OnCreate() {
    button = &Use<Input>().Button(*kInventoryButton);
    inventoryPanel->closed.Subscribe(*this, [this] {
        // Emptied as it is read, so input is given back once for each opening.
        if (SceneObject* body = std::exchange(suspendedBody, nullptr))
            body->Bus(kOnEnableGameplayInput).Raise(true);
    });
    CharacterMonitor::OnCreate();
}

void DisplayPanelManager::OnFrame() {
    if (!button->JustPressed() || Time::IsHeld()) return;
    if (IsAnyOpen()) {
        CloseAll();
    } else {
        OpenInventory();
    }
}

void DisplayPanelManager::OnAttachCharacter(SceneObject* character) {
    // Comes first, so that the old body has its input back before the new one is attached.
    CloseAll();
    CharacterMonitor::OnAttachCharacter(character);
    if (character) character->Bus(kOnDeath).Subscribe(WhileAttached(), [this](auto&&...) { CloseAll(); });
}

}  // namespace hm
