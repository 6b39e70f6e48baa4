/*
 * Lets a character who carries the statuette put it on its pedestal, which then stays filled in
 * later loads. Interact checks the inventory, shows the statuette, removes the carried one and
 * reports the success. ShowInPlace is the shared end state of both a fresh placement and a load.
 */
#include "game/HUDManager/GlobalHUD.h"
#include "game/Save/ItemInfoSaver.h"
#include "game/Social/SocialAchievements.h"
#include "game/core/sound/OwnSound.h"
#include "game/player/inventory/InventoryHelper.h"
#include "game/world/secrets/EasterEgg.h"
#include "platform/inventory/hand/InventoryBridge.h"
#include "platform/scene/Activation.h"
#include "platform/scene/Type.h"

namespace hm {

/// The pedestal on which the statuette belongs.
class Statuette final : public ItemInfoSaver {
public:
    static void Describe(Type<Statuette>& type) {
        type.Base<ItemInfoSaver>()
            .Field("statuette", &Statuette::statuette)
            .Field("itemDefinitionStatuette", &Statuette::itemDefinitionStatuette)
            .Field("successSound", &Statuette::successSound);
    }

    // It asks the body that stands before it: the snowman cannot hand over what the human carries.
    void Interact(SceneObject& character) override {
        const auto* inventory = character.Get<Inventory>();
        // Without the statuette the player only gets the dialog, and the pedestal stays usable.
        if (!inventory || !inventory->Has(itemDefinitionStatuette))
            return GlobalHUD::Dialog("Statuette Missing");
        PlayOnceOn(&Object(), successSound);
        ShowInPlace();
        if (auto* helper = InventoryHelper::Instance())
            helper->Remove(itemDefinitionStatuette, InventoryBridge::kHandSlot, 1, 0);
        SocialAchievements::OpenAchievement("in_its_place");
        ReportEasterEgg("Statuette");
    }

    void OnLoad(const std::string& fileName, const SaveSettings& settings) override {
        ItemInfoSaver::OnLoad(fileName, settings);
        // Must follow the base load, since `success` is a saved value.
        if (success) ShowInPlace();
    }

private:
    void ListSaved(const SavedValues& values) override { values.Keep("success", success); }

    // Holds only what a load must repeat. Sound, achievement and item removal stay in Interact, so
    // loading does not trigger them again.
    void ShowInPlace() {
        success = true;
        CanInteractBool = false;
        SetActive(statuette, true);
    }

    Ref<SceneObject> statuette;
    const ItemDefinition* itemDefinitionStatuette = nullptr;
    const AudioClip* successSound = nullptr;
    bool success = false;
};

HM_COMPONENT(Statuette);

}  // namespace hm
