/*
 * Teaches a crafter a recipe when the page is used, and keeps that fact in the saved flag
 * pickedUp. Interact sets the flag and OnLoad reads it back; both then go through TeachAndHide, so
 * a loaded page ends up in the same state as one just taken.
 */
#include "game/HUDManager/GlobalHUD.h"
#include "game/Save/ItemInfoSaver.h"
#include "platform/audio/Audio.h"
#include "platform/inventory/crafting/Crafter.h"
#include "platform/inventory/crafting/Recipe.h"
#include "platform/localisation/Localisation.h"
#include "platform/scene/Type.h"

namespace hm {
namespace {

/// A page that teaches a recipe. Hidden once it is taken, it stays in the save manager's list, because only
/// its saved flag teaches the recipe again after a load.
class GetRecipe final : public ItemInfoSaver {
public:
    static void Describe(Type<GetRecipe>& type) {
        type.Base<ItemInfoSaver>()
            .Field("recipe", &GetRecipe::recipe)
            .Field("crafter", &GetRecipe::crafter)
            .Field("pickupSound", &GetRecipe::pickupSound)
            .Field("pickupText", &GetRecipe::pickupText, IsTerm);
    }

    void Interact(SceneObject&) override {
        Use<Audio>().PlayAt(pickupSound, Object().Position());
        if (!pickupText.empty()) GlobalHUD::Notification(pickupText);
        pickedUp = true;
        TeachAndHide();
    }

    void OnLoad(const std::string& fileName, const SaveSettings& settings) override {
        // Reset first, so that a flag set before the load cannot outlast a load that brings no
        // value for it.
        pickedUp = false;
        ItemInfoSaver::OnLoad(fileName, settings);
        if (pickedUp) TeachAndHide();
    }

    // Names the base class's version, because the override below does nothing.
    void OnDestroy() override { ItemInfoSaver::RemoveListener(); }

private:
    void ListSaved(const SavedValues& values) override { values.Keep("pickedUp", pickedUp); }

    void AddListener() override {
        // The exchange returns the old value, so the first call registers the page and later ones
        // have no effect.
        if (!std::exchange(listed, true)) ItemInfoSaver::AddListener();
    }
    // Calls that arrive through the base class end here and leave the page in the list. OnDestroy
    // is what takes it off.
    void RemoveListener() override {}

    void TeachAndHide() {
        if (crafter) crafter->Learn(recipe);
        Object().SetActive(false);
    }

    const Recipe* recipe = nullptr;
    Ref<Crafter> crafter;
    const AudioClip* pickupSound = nullptr;
    std::string pickupText;
    bool pickedUp = false;
    bool listed = false;
};

}  // namespace

HM_COMPONENT(GetRecipe);

}  // namespace hm
