/*
 * Changes the clothes of a character that has a SnowmanClothes component, then fires the scene's
 * event, plays the sound, adds the item to the inventory and hides the pickup.
 */
#include "game/core/ItemInfo.h"
#include "game/player/bodies/SnowmanClothes.h"
#include "platform/audio/Audio.h"
#include "platform/inventory/Inventory.h"
#include "platform/scene/SceneEvent.h"
#include "platform/scene/Type.h"

namespace hm {
namespace {

/// Dresses the snowman body as a professor. It is of no use to the human.
class ProfessorsClothesPickup final : public ItemInfo {
public:
    static void Describe(Type<ProfessorsClothesPickup>& type) {
        type.Base<ItemInfo>()
            .Field("pickupSound", &ProfessorsClothesPickup::pickupSound)
            .Field("professorsClothesItemDefinition",
                   &ProfessorsClothesPickup::professorsClothesItemDefinition)
            .Field("pickupEvent", &ProfessorsClothesPickup::pickupEvent);
    }

    void Interact(SceneObject& character) override {
        auto* clothes = character.Get<SnowmanClothes>();
        // Leaves before anything has happened, so the pickup stays in place for a character that
        // can wear it.
        if (!clothes) return;
        clothes->ChangeClothes(ClothSnowman::Professor);
        pickupEvent.Fire();
        Use<Audio>().PlayAt(pickupSound, Object().Position());
        // A character without an inventory is still dressed, but receives no item.
        if (auto* inventory = character.Get<Inventory>()) inventory->Add(professorsClothesItemDefinition);
        // Comes last and only deactivates the object, which is not destroyed.
        Object().SetActive(false);
    }

private:
    const AudioClip* pickupSound = nullptr;
    const ItemDefinition* professorsClothesItemDefinition = nullptr;
    SceneEvent pickupEvent;
};

}  // namespace

HM_COMPONENT(ProfessorsClothesPickup);

}  // namespace hm
