#pragma once

#include "game/Save/BaseSaver.h"
#include "platform/scene/SceneEvent.h"

namespace hm {

class Inventory;
class InventoryBridge;
class ItemDefinition;
class MagneticBomb;

/// The last stage of the story. Its children are the spots for the bombs, shown once the player carries
/// twelve; planting the last one earns the detonator.
class BombSystem final : public BaseSaver {
public:
    static void Describe(Type<BombSystem>& type);

    const ItemDefinition* ItemDefinitionMagneticBomb() const { return itemDefinitionMagneticBomb; }
    Inventory* CharacterInventory() const;

    void EnableBombs();
    void AddActiveBomb();

    void OnCreate() override;
    void OnEnable() override;
    void OnSave(const std::string& fileName, const SaveSettings& settings) override;
    void OnLoad(const std::string& fileName, const SaveSettings& settings) override;

private:
    void ListSaved(const SavedValues& values) override;
    void InventoryOnUpdate();

    Ref<InventoryBridge> inventoryBridge;
    const ItemDefinition* itemDefinitionMagneticBomb = nullptr;
    const ItemDefinition* itemDefinitionWalkie = nullptr;
    SceneEvent allBombsActivated;
    Ref<Inventory> characterInventory;

    std::vector<Ref<MagneticBomb>> magneticBombs;
    int activeBombs = 0;
    bool enableBombs = false;
};

}  // namespace hm
