/*
 * Drives the bomb stage from gathering to planting. `OnCreate` collects and hides the spots, an
 * inventory update with enough bombs shows them, and each planted spot reports through
 * `AddActiveBomb` until the last one fires the closing event. Saving and loading are handed on to
 * the spots from here.
 */
#include "game/world/bombs/BombSystem.h"

#include <algorithm>

#include "game/HUDManager/GlobalHUD.h"
#include "game/QuestInfoSystem/QuestInfoSystem.h"
#include "game/world/bombs/MagneticBomb.h"
#include "platform/inventory/hand/InventoryBridge.h"
#include "platform/scene/Type.h"

namespace hm {
namespace {

constexpr int kBombsNeeded = 12;
constexpr char kBackToLab[] = "Quest Info Back To Lab With Bomb";

}  // namespace

void BombSystem::Describe(Type<BombSystem>& type) {
    type.Base<BaseSaver>()
        .Field("inventoryBridge", &BombSystem::inventoryBridge)
        .Field("itemDefinitionMagneticBomb", &BombSystem::itemDefinitionMagneticBomb)
        .Field("itemDefinitionWalkie", &BombSystem::itemDefinitionWalkie)
        .Field("allBombsActivated", &BombSystem::allBombsActivated)
        .Field("characterInventory", &BombSystem::characterInventory);
}

HM_COMPONENT(BombSystem);

Inventory* BombSystem::CharacterInventory() const {
    return characterInventory;
}

void BombSystem::OnCreate() {
    for (SceneObject* child : Object().Children()) {
        auto* spot = child->Get<MagneticBomb>();
        if (!spot) continue;
        magneticBombs.emplace_back(spot);
        child->SetActive(false);
    }
    // An inventory set in the scene data comes first; the player's is only the fallback.
    if (!characterInventory) characterInventory = Inventory::OfPlayer();
}

void BombSystem::OnEnable() {
    BaseSaver::OnEnable();
    if (!characterInventory) return;
    characterInventory->Object().Bus(kInventoryOnUpdate).Subscribe(WhileEnabled(), [this] {
        InventoryOnUpdate();
    });
}

void BombSystem::InventoryOnUpdate() {
    // Planting takes bombs out of the inventory again, so `enableBombs` keeps the announcement
    // from depending on the stock once it has been made.
    if (enableBombs || !characterInventory->Has(itemDefinitionMagneticBomb, kBombsNeeded)) return;
    QuestInfoSystem::AddToCurrentQuestInfos(kBackToLab);
    QuestInfoSystem::RemoveFromCurrentQuestInfos("Quest Info Find Explosives");
    GlobalHUD::Dialog("Magnetic Bomb Pickup");
    EnableBombs();
}

void BombSystem::EnableBombs() {
    enableBombs = true;
    for (const MagneticBomb* spot : magneticBombs) {
        if (spot) spot->Object().SetActive(true);
    }
}

void BombSystem::AddActiveBomb() {
    // The number of spots decides, not `kBombsNeeded`: with 12 spots the eleventh call sees 11 <
    // 12 and returns, and the twelfth goes on.
    if (++activeBombs < std::ssize(magneticBombs)) return;
    QuestInfoSystem::RemoveFromCurrentQuestInfos(kBackToLab);
    GlobalHUD::Dialog("Magnetic Bomb All Planted");
    QuestInfoSystem::AddToCurrentQuestInfos("Quest Info Activate Bomb");
    if (inventoryBridge) inventoryBridge->PickUp(itemDefinitionWalkie);
    allBombsActivated.Fire();
}

void BombSystem::ListSaved(const SavedValues& values) {
    values.Keep("activeBombs", activeBombs);
    values.Keep("enableBombs", enableBombs);
}

void BombSystem::OnSave(const std::string& fileName, const SaveSettings& settings) {
    BaseSaver::OnSave(fileName, settings);
    for (MagneticBomb* spot : magneticBombs) {
        if (spot) spot->OnSave(fileName, settings);
    }
}

void BombSystem::OnLoad(const std::string& fileName, const SaveSettings& settings) {
    BaseSaver::OnLoad(fileName, settings);
    // Keeps a stored count within the spots that exist: 20 with 12 spots becomes 12, and -1
    // becomes 0.
    activeBombs = std::clamp(activeBombs, 0, static_cast<int>(magneticBombs.size()));
    // Shows the spots directly, so the quest entries and the dialog of the pickup are not repeated
    // on a load.
    if (enableBombs) EnableBombs();
    for (MagneticBomb* spot : magneticBombs) {
        if (spot) spot->OnLoad(fileName, settings);
    }
}

}  // namespace hm
