/*
 * Takes a fruit through two stages with the same item: one use grows it from embryo to normal, the
 * next turns it rotten and lets it drop. Inventory updates open it for use, Interact checks the
 * conditions again, and Transform plays the stage with saving off and busy set. The pollen is
 * removed only in the second stage. A load rebuilds scale, colour and physics from currentState.
 */
#include "game/world/ritual/RottenFruit.h"

#include "game/QuestInfoSystem/QuestInfoSystem.h"
#include "game/Save/SaveManager.h"
#include "game/core/sound/OwnSound.h"
#include "game/player/inventory/FollowInventory.h"
#include "platform/inventory/Inventory.h"
#include "platform/physics/Collider.h"
#include "platform/physics/RigidBody.h"
#include "platform/render/effects/ParticleSystem.h"
#include "platform/scene/Activation.h"
#include "platform/scene/Type.h"
#include "platform/tween/PoseTweens.h"

namespace hm {
namespace {

// The pause between the use and the change of state. A stage lasts this plus durationLerp, so 3
// seconds with the default of 1.5.
constexpr float kPollenSettlesSeconds = 1.5f;

}  // namespace

void RottenFruit::Describe(Type<RottenFruit>& type) {
    type.Base<ItemInfoSaver>()
        .Field("fruit", &RottenFruit::fruit)
        .Field("fruitMaterial", &RottenFruit::fruitMaterial)
        .Field("growthSound", &RottenFruit::growthSound)
        .Field("startChangeStateSound", &RottenFruit::startChangeStateSound)
        .Field("embryoColor", &RottenFruit::embryoColor)
        .Field("normalColor", &RottenFruit::normalColor)
        .Field("rottenColor", &RottenFruit::rottenColor)
        .Field("ItemDefinitionMagicPollen", &RottenFruit::ItemDefinitionMagicPollen)
        .Field("ItemDefinitionRottenFruit", &RottenFruit::ItemDefinitionRottenFruit)
        .Field("treeParticleSystem", &RottenFruit::treeParticleSystem)
        .Field("durationLerp", &RottenFruit::durationLerp, NotNegative);
}

HM_COMPONENT(RottenFruit);

void RottenFruit::OnCreate() {
    ItemInfoSaver::OnCreate();
    CanInteractBool = false;
    fruitMaterial.SetColor(embryoColor);
}

void RottenFruit::OnEnable() {
    ItemInfoSaver::OnEnable();
    FollowInventory(WhileEnabled(), [this](const Inventory& inventory) { InventoryOnUpdate(inventory); });
}

// Only ever opens the fruit for use; losing the pollen does not close it, which is why Interact
// looks for it again. The picked-up flag latches, so the objective is removed once and not on each
// later update.
void RottenFruit::InventoryOnUpdate(const Inventory& inventory) {
    if (!rotenFruitPickedUp && inventory.Has(ItemDefinitionRottenFruit)) {
        rotenFruitPickedUp = true;
        QuestInfoSystem::RemoveFromCurrentQuestInfos("Quest Info Find New Ritual Ingredient");
    }
    if (!busy && currentState != StateRottenFruit::rotten && inventory.Has(ItemDefinitionMagicPollen))
        CanInteractBool = true;
}

void RottenFruit::Interact(SceneObject& character) {
    auto* inventory = character.Get<Inventory>();
    if (busy || currentState == StateRottenFruit::rotten || !inventory ||
        !inventory->Has(ItemDefinitionMagicPollen))
        return;
    Start(Transform(inventory));
}

// The inventory is held as a Ref because it must last across a wait, and it is tested again before
// the pollen is removed.
Routine RottenFruit::Transform(Ref<Inventory> inventory) {
    SaveManager::SetStateSaveButton(false);
    busy = true;
    CanInteractBool = false;
    PlayOnceOn(fruit, startChangeStateSound);
    if (treeParticleSystem) treeParticleSystem->Play();
    co_await Seconds(kPollenSettlesSeconds);

    // Decided once, before currentState changes, because the rest of the routine depends on the
    // stage it started from. From embryo it is false: the fruit becomes normal, scales up and can
    // be used again. From normal it is true: the fruit becomes rotten, the pollen goes and use
    // ends.
    const bool rots = currentState == StateRottenFruit::normal;
    currentState = rots ? StateRottenFruit::rotten : StateRottenFruit::normal;
    PlayOnceOn(fruit, growthSound);
    if (rots) {
        if (inventory) inventory->Remove(ItemDefinitionMagicPollen);
        DisableUse();
    } else if (fruit) {
        tween::Scale(*fruit, Vec3(1), durationLerp);
    }
    tween::Value(
        *this, "colour", [this] { return embryoColor; },
        [this](Color color) { fruitMaterial.SetColor(color); }, rots ? rottenColor : normalColor,
        durationLerp);
    co_await Seconds(durationLerp);

    if (treeParticleSystem) treeParticleSystem->Stop();
    // Waits for the blend to end, so the fruit hangs still while it changes colour and drops only
    // afterwards.
    if (rots) LetFall();
    busy = false;
    // Set directly after growth, because InventoryOnUpdate ignores the pollen while busy is set
    // and another update need not follow.
    CanInteractBool = !rots;
    SaveManager::SetStateSaveButton(true);
}

void RottenFruit::DisableUse() const {
    if (auto* collider = Object().Get<Collider>()) collider->SetEnabled(false);
}

// The colliders come on before the body stops being kinematic, so it has something to land with
// when it starts to move.
void RottenFruit::LetFall() const {
    if (!fruit) return;
    for (Collider* collider : fruit->GetAllInChildren<Collider>()) collider->SetEnabled(true);
    if (auto* rigidbodyFruit = fruit->Get<RigidBody>()) rigidbodyFruit->SetKinematic(false);
}

void RottenFruit::ListSaved(const SavedValues& values) {
    values.Keep("CanInteractBool", CanInteractBool);
    values.Keep("currentState", currentState);
    values.Keep("rotenFruitPickedUp", rotenFruitPickedUp);
}

void RottenFruit::OnSave(const std::string& fileName, const SaveSettings& settings) {
    ItemInfoSaver::OnSave(fileName, settings);
    settings.Save(uniqueKey + "activeFruit", fruit && fruit->IsActive());
}

void RottenFruit::OnLoad(const std::string& fileName, const SaveSettings& settings) {
    ItemInfoSaver::OnLoad(fileName, settings);
    // A stored value that matches no enumerator has no name; it falls back to embryo.
    if (NameOf(currentState).empty()) currentState = StateRottenFruit::embryo;
    if (currentState != StateRottenFruit::embryo) {
        if (fruit) fruit->SetLocalScale(Vec3(1));
        fruitMaterial.SetColor(currentState == StateRottenFruit::rotten ? rottenColor : normalColor);
    }
    // Repeats the physical end of the second stage, which the save does not hold: no more use, and
    // the fruit free to fall.
    if (currentState == StateRottenFruit::rotten) {
        DisableUse();
        LetFall();
    }
    // With no stored value the fruit keeps its present state.
    SetActive(fruit, settings.LoadOr(uniqueKey + "activeFruit", IsActiveSelf(fruit)));
}

}  // namespace hm
