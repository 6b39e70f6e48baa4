#pragma once

#include "platform/scene/Component.h"

namespace hm {

class Camera;
class ChestMenu;
class DisplayPanelManager;
class InventoryBridge;
class ItemCategory;
class MyInventoryInChest;

/// The game scene's locator: the camera, the player's bodies and the inventory's parts, without a search.
class GlobalCache final : public Component {
public:
    /// Others read the current character while they are created.
    static constexpr bool kGoesFirst = true;
    static void Describe(Type<GlobalCache>& type);

    /// Null in a scene without one.
    static GlobalCache* Instance();

    hm::ChestMenu* ChestMenu() const { return chestMenu; }
    hm::MyInventoryInChest* MyInventoryInChest() const { return myInventoryInChest; }
    hm::DisplayPanelManager* DisplayPanelManager() const { return displayPanelManager; }
    Camera* MainCamera() const { return mainCamera; }
    const ItemCategory* EquippableCategory() const { return equippableCategory; }
    hm::InventoryBridge* InventoryBridge() const { return inventoryBridge; }
    SceneObject* HumanCharacter() const { return humanCharacter; }
    /// The body that the camera follows.
    SceneObject* CurrentCharacter() const { return currentCharacter; }

    void OnAttachCharacter(SceneObject* character);
    void OnCreate() override;

private:
    Ref<hm::ChestMenu> chestMenu;
    Ref<hm::MyInventoryInChest> myInventoryInChest;
    Ref<hm::DisplayPanelManager> displayPanelManager;
    Ref<Camera> mainCamera;
    const ItemCategory* equippableCategory = nullptr;
    Ref<hm::InventoryBridge> inventoryBridge;
    Ref<SceneObject> humanCharacter;
    Ref<SceneObject> currentCharacter;
};

}  // namespace hm
