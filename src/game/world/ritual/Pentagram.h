#pragma once

#include "game/Save/ItemInfoSaver.h"
#include "platform/content/Fields.h"
#include "platform/scene/SceneEvent.h"

namespace hm {

class AudioClip;
class Door;
class Inventory;
class ItemDefinition;

/// One ingredient's place in the pentagram.
struct PentagramIngredients {
    static void Describe(Fields<PentagramIngredients>& fields);
    static void StoredFields(auto& self, auto&& field) {
        field("hasIngredient", self.hasIngredient);
        field("itemPlaceActive", self.itemPlaceActive);
        field("itemCandlePlaceActive", self.itemCandlePlaceActive);
    }

    /// Copies the two places' states into the flags.
    void UpdateActiveInfo();

    const ItemDefinition* itemDefinition = nullptr;
    Ref<SceneObject> itemPlace;
    Ref<SceneObject> itemCandlePlace;
    bool hasIngredient = false;
    bool itemPlaceActive = false;
    bool itemCandlePlaceActive = false;
};

/// The ritual site. With every ingredient placed it turns the player into a snowman; armed again and given
/// the rotten fruit, it turns them back. The `SwitchCharacter` on its object changes the body.
class Pentagram final : public ItemInfoSaver {
public:
    Pentagram() { uniqueKey = "Pentagram"; }
    static void Describe(Type<Pentagram>& type);

    void Interact(SceneObject& character) override;
    void SetWaitReverseRitual();
    void StartSwitchToSnowman();
    void StartReverseRitual();

    void OnStart() override;
    void OnSave(const std::string& fileName, const SaveSettings& settings) override;
    void OnLoad(const std::string& fileName, const SaveSettings& settings) override;

private:
    void AddListener() override { Start(JoinNextFrame()); }
    Routine JoinNextFrame();
    void ListSaved(const SavedValues& values) override;

    void PlaceIngredient(Inventory& inventory);
    void PlaceRottenFruit(Inventory& inventory);
    void Confirm(SceneObject& character, void (Pentagram::*ritual)());
    Routine SwitchToSnowman();
    Routine SwitchToHuman();
    /// The ten seconds of fire and tremor that both rituals begin with.
    Routine Burn(std::string objective);
    void EndRitual();
    void SetInputEnabled(bool on) const;

    const AudioClip* fireSound = nullptr;
    const AudioClip* addIngredientSound = nullptr;
    Ref<SceneObject> audioSourceCandles;
    std::vector<PentagramIngredients> ingredients;
    std::vector<Ref<SceneObject>> enableOnSwitchToSnowmanStart;
    std::vector<Ref<SceneObject>> enableOnSwitchToSnowmanEnd;
    SceneEvent onSwitchToSnowmanStartEvent;
    SceneEvent onSwitchToSnowmanEndEvent;
    SceneEvent onSwitchToHumanEndEvent;
    Ref<Door> checkDoorIsLocked;
    const ItemDefinition* rottenFriut = nullptr;
    std::vector<Ref<SceneObject>> activeOnSetRottenFriut;
    Ref<SceneObject> startPosition;  ///< Where the human comes back.

    Ref<SceneObject> celebrant;  ///< The body that confirms the ritual.
    bool ingredientsCollected = false;
    int ingredientCount = 0;
    bool waitReverseRitual = false;
    bool rottenFriutCollected = false;
};

}  // namespace hm
