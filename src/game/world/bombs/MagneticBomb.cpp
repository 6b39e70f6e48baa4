/*
 * Lets the player plant a bomb at a spot, once. Planting takes a bomb from the inventory, swaps
 * the outline for the real thing and reports to the `BombSystem` above. A load repeats only the
 * swap, as that system keeps its own count.
 */
#include "game/world/bombs/MagneticBomb.h"

#include "game/world/bombs/BombSystem.h"
#include "platform/audio/AudioClip.h"
#include "platform/audio/AudioSource.h"
#include "platform/inventory/Inventory.h"
#include "platform/physics/Collider.h"
#include "platform/scene/Activation.h"
#include "platform/scene/Type.h"

namespace hm {

void MagneticBomb::Describe(Type<MagneticBomb>& type) {
    type.Base<ItemInfoSaver>()
        .Field("bombTemplate", &MagneticBomb::bombTemplate)
        .Field("bombNormal", &MagneticBomb::bombNormal)
        .Field("plantSound", &MagneticBomb::plantSound);
}

HM_COMPONENT(MagneticBomb);

void MagneticBomb::SetBomb() {
    auto* bombSystem = Object().GetInParents<BombSystem>();
    Inventory* inventory = bombSystem ? bombSystem->CharacterInventory() : nullptr;
    // `Remove` comes last because it already takes the bomb: a spot that is planted must not use
    // up another.
    if (activated || !inventory || inventory->Remove(bombSystem->ItemDefinitionMagneticBomb()) == 0) return;
    activated = true;
    ShowPlanted();
    bombSystem->AddActiveBomb();
    if (auto* audioSource = Object().Get<AudioSource>()) audioSource->PlayOnce(plantSound);
}

void MagneticBomb::ShowPlanted() const {
    SetActive(bombTemplate, false);
    SetActive(bombNormal, true);
    // With its collider off, the planted spot no longer takes part in physics queries.
    if (auto* collider = Object().Get<Collider>()) collider->SetEnabled(false);
}

void MagneticBomb::OnLoad(const std::string& fileName, const SaveSettings& settings) {
    ItemInfoSaver::OnLoad(fileName, settings);
    if (activated) ShowPlanted();
}

}  // namespace hm
