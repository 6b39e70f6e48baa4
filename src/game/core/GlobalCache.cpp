/*
 * Fills the scene's locator. The references are fields set through Describe, except the current
 * character, which is read from the main camera's controller at creation and then follows the
 * camera's attach event. Without a main camera neither happens, and the current character stays
 * null unless OnAttachCharacter is called from elsewhere.
 */
#include "game/core/GlobalCache.h"

#include "game/player/inventory/chest/MyInventoryInChest.h"
#include "platform/character/CharacterEvents.h"
#include "platform/character/camera/CameraController.h"
#include "platform/inventory/hand/InventoryBridge.h"
#include "platform/inventory/items/ItemCategory.h"
#include "platform/inventory/screens/ChestMenu.h"
#include "platform/inventory/screens/DisplayPanelManager.h"
#include "platform/render/Camera.h"
#include "platform/scene/Type.h"
#include "platform/scene/World.h"

namespace hm {

void GlobalCache::Describe(Type<GlobalCache>& type) {
    type.Field("chestMenu", &GlobalCache::chestMenu)
        .Field("myInventoryInChest", &GlobalCache::myInventoryInChest)
        .Field("displayPanelManager", &GlobalCache::displayPanelManager)
        .Field("mainCamera", &GlobalCache::mainCamera)
        .Field("equippableCategory", &GlobalCache::equippableCategory)
        .Field("inventoryBridge", &GlobalCache::inventoryBridge)
        .Field("humanCharacter", &GlobalCache::humanCharacter);
}
HM_COMPONENT(GlobalCache);

GlobalCache* GlobalCache::Instance() {
    return Single<GlobalCache>();
}

void GlobalCache::OnAttachCharacter(SceneObject* character) {
    // Null is ignored, so the last body stays current when the event brings none.
    if (character) currentCharacter = character;
}

void GlobalCache::OnCreate() {
    if (!mainCamera) return;
    SceneObject& camera = mainCamera->Object();
    // A character attached before this point raised its event with no listener here, so it is read
    // from the controller; the subscription below covers the later ones.
    if (const auto* controller = camera.Get<CameraController>()) currentCharacter = controller->Character();
    camera.Bus(kOnCameraAttachCharacter).Subscribe(*this, [this](SceneObject* character) {
        OnAttachCharacter(character);
    });
}

}  // namespace hm
