#pragma once

#include "game/Save/ItemInfoSaver.h"
#include "platform/geometry/Material.h"

namespace hm {

class AudioClip;
class Inventory;
class ItemDefinition;
class ParticleSystem;

enum class StateRottenFruit { embryo, normal, rotten };

/// The fruit on the old tree. Magic pollen makes it grow, and a second time rot and fall.
class RottenFruit final : public ItemInfoSaver {
public:
    static void Describe(Type<RottenFruit>& type);

    void Interact(SceneObject& character) override;

    void OnCreate() override;
    void OnEnable() override;
    void OnDestroy() override { fruitMaterial.SetColor(embryoColor); }
    void OnSave(const std::string& fileName, const SaveSettings& settings) override;
    void OnLoad(const std::string& fileName, const SaveSettings& settings) override;

private:
    void ListSaved(const SavedValues& values) override;
    void InventoryOnUpdate(const Inventory& inventory);
    Routine Transform(Ref<Inventory> inventory);
    void DisableUse() const;
    void LetFall() const;

    Ref<SceneObject> fruit;  ///< Kinematic, with its colliders off, until it has rotted.
    Material fruitMaterial;
    const AudioClip* growthSound = nullptr;
    const AudioClip* startChangeStateSound = nullptr;
    Color embryoColor;
    Color normalColor;
    Color rottenColor;
    const ItemDefinition* ItemDefinitionMagicPollen = nullptr;
    const ItemDefinition* ItemDefinitionRottenFruit = nullptr;
    Ref<ParticleSystem> treeParticleSystem;
    float durationLerp = 1.5f;

    StateRottenFruit currentState = StateRottenFruit::embryo;
    bool busy = false;  ///< From a use to the end of its blend.
    bool rotenFruitPickedUp = false;
};

}  // namespace hm
