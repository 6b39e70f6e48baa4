/*
 * Runs a ritual that works in both directions: placed ingredients unlock the change into a
 * snowman, and a later arming call plus one more item unlock the change back. Interact picks the
 * step from the flags, Confirm asks the player through a pop-up, and both rituals then await Burn
 * before they swap the body and finish with EndRitual. The input lock that Confirm sets is lifted
 * either by its cancel button or by Burn, and the save button stays off from the start of Burn
 * until the ritual's routine ends.
 */
#include "game/world/ritual/Pentagram.h"

#include <algorithm>

#include "game/HUDManager/GlobalHUD.h"
#include "game/HUDManager/HUDManager.h"
#include "game/QuestInfoSystem/QuestInfoSystem.h"
#include "game/Save/SaveManager.h"
#include "game/Social/SocialAchievements.h"
#include "game/core/GlobalCache.h"
#include "game/core/sound/OwnSound.h"
#include "game/player/bodies/SwitchCharacter.h"
#include "game/ui/popup/CreateButtonsListener.h"
#include "game/world/doors/Door.h"
#include "platform/character/CharacterEvents.h"
#include "platform/character/camera/CameraController.h"
#include "platform/character/health/Health.h"
#include "platform/character/locomotion/CharacterLocomotion.h"
#include "platform/inventory/Inventory.h"
#include "platform/scene/Activation.h"
#include "platform/scene/Type.h"
#include "platform/widgets/CanvasGroup.h"
#include "platform/widgets/WidgetTweens.h"

namespace hm {
namespace {

// Burn waits this long twice, ten seconds in all. The fade starts at 5 s and takes kFadeSeconds,
// so the screen is fully black from about 6 s to 10 s.
constexpr float kHalfRitualSeconds = 5;
constexpr float kFadeSeconds = 1;
constexpr float kObjectiveDelay = 2;
constexpr float kTremor = 5;
constexpr float kCalm = 0.1f;

void SetShakeSpeed(float speed) {
    if (CameraController* camera = CameraController::Main()) camera->SetShakeSpeed(speed);
}

// Null without a HUD manager, so callers test the result. Burn asks again after each wait instead
// of holding the raw pointer across it.
CanvasGroup* BlackPanel() {
    return GlobalHUD::HUDManager() ? GlobalHUD::HUDManager()->PanelBlack() : nullptr;
}

}  // namespace

void PentagramIngredients::Describe(Fields<PentagramIngredients>& fields) {
    fields.Field("itemDefinition", &PentagramIngredients::itemDefinition)
        .Field("itemPlace", &PentagramIngredients::itemPlace)
        .Field("itemCandlePlace", &PentagramIngredients::itemCandlePlace);
}

// Has to run just before the slots are saved: StoredFields writes only the flags, so without this
// the save would hold whatever the flags last said.
void PentagramIngredients::UpdateActiveInfo() {
    itemPlaceActive = IsActiveSelf(itemPlace);
    itemCandlePlaceActive = IsActiveSelf(itemCandlePlace);
}

void Pentagram::Describe(Type<Pentagram>& type) {
    // Not the saver's fields: its key is fixed.
    type.Base<ItemInfo>()
        .Field("fireSound", &Pentagram::fireSound)
        .Field("addIngredientSound", &Pentagram::addIngredientSound)
        .Field("audioSourceCandles", &Pentagram::audioSourceCandles)
        .Field("ingredients", &Pentagram::ingredients)
        .Field("enableOnSwitchToSnowmanStart", &Pentagram::enableOnSwitchToSnowmanStart)
        .Field("enableOnSwitchToSnowmanEnd", &Pentagram::enableOnSwitchToSnowmanEnd)
        .Field("onSwitchToSnowmanStartEvent", &Pentagram::onSwitchToSnowmanStartEvent)
        .Field("onSwitchToSnowmanEndEvent", &Pentagram::onSwitchToSnowmanEndEvent)
        .Field("onSwitchToHumanEndEvent", &Pentagram::onSwitchToHumanEndEvent)
        .Field("checkDoorIsLocked", &Pentagram::checkDoorIsLocked)
        .Field("rottenFriut", &Pentagram::rottenFriut)
        .Field("activeOnSetRottenFriut", &Pentagram::activeOnSetRottenFriut)
        .Field("startPosition", &Pentagram::startPosition)
        .Operation("SetWaitReverseRitual", &Pentagram::SetWaitReverseRitual);
}

HM_COMPONENT(Pentagram);

void Pentagram::OnStart() {
    for (const PentagramIngredients& slot : ingredients) SetActive(slot.itemCandlePlace, false);
    CanInteractBool = false;
}

// The overridden AddListener starts this routine, so the base class's own AddListener runs a frame
// after the call. The object may have gone during that frame, hence the check after the wait.
Routine Pentagram::JoinNextFrame() {
    co_await NextFrame();
    if (IsLive()) ItemInfoSaver::AddListener();
}

// Apart from a load, nothing here clears waitReverseRitual again. Once it is set, Interact takes
// the reverse branch, whatever the state of the ingredients and the door.
void Pentagram::SetWaitReverseRitual() {
    CanInteractBool = waitReverseRitual = true;
}

// One use does one step. With three empty slots and all three items in the bag, the first three
// uses fill a slot each and the fourth opens the pop-up, or shows the door message if the door is
// locked. On the way back, one use places the fruit and the next one asks.
void Pentagram::Interact(SceneObject& character) {
    auto* inventory = character.Get<Inventory>();
    if (waitReverseRitual) {
        if (rottenFriutCollected) return Confirm(character, &Pentagram::StartReverseRitual);
        if (inventory) PlaceRottenFruit(*inventory);
    } else if (!ingredientsCollected) {
        if (inventory) PlaceIngredient(*inventory);
    } else if (checkDoorIsLocked && checkDoorIsLocked->IsLocked()) {
        GlobalHUD::Dialog("Need Open Door");
    } else {
        Confirm(character, &Pentagram::StartSwitchToSnowman);
    }
}

// Fills the first slot in list order that is still empty and whose item is in the inventory. Two
// slots that want the same item are filled by two uses, since the first is skipped once it has its
// ingredient.
void Pentagram::PlaceIngredient(Inventory& inventory) {
    const auto slot = std::ranges::find_if(ingredients, [&](const PentagramIngredients& each) {
        return !each.hasIngredient && inventory.Has(each.itemDefinition);
    });
    if (slot == ingredients.end()) return GlobalHUD::Notification("Need Ingredients");
    SetActive(audioSourceCandles, true);
    PlayOnceOn(&Object(), addIngredientSound);
    inventory.Remove(slot->itemDefinition);
    SetActive({slot->itemPlace, slot->itemCandlePlace}, true);
    slot->hasIngredient = true;
    // Counted afresh from the slots instead of added to, so the number cannot drift from their
    // flags. With four slots, the third placed gives 3 and leaves the ritual closed; the fourth
    // gives 4 and opens it.
    ingredientCount =
        static_cast<int>(std::ranges::count(ingredients, true, &PentagramIngredients::hasIngredient));
    ingredientsCollected = ingredientCount == std::ssize(ingredients);
    if (ingredientsCollected) GlobalHUD::Notification("Ingredients Collected");
}

void Pentagram::PlaceRottenFruit(Inventory& inventory) {
    if (!inventory.Has(rottenFriut)) return GlobalHUD::Notification("Missing Ingredient");
    PlayOnceOn(&Object(), addIngredientSound);
    SetActive(activeOnSetRottenFriut, true);
    rottenFriutCollected = true;
    inventory.Remove(rottenFriut);
}

// Both directions share this pop-up, with the ritual passed as a member pointer. If the pop-up is
// missing or already open it must return before input is locked, or there would be no button to
// unlock it again. Cancelling undoes both locks; confirming leaves CanInteractBool false.
void Pentagram::Confirm(SceneObject& character, void (Pentagram::*ritual)()) {
    CreateButtonsListener* popUp = CreateButtonsListener::Instance();
    if (!popUp || popUp->IsOpen()) return;
    // Has to be set before SetInputEnabled, which raises its event on the celebrant and does
    // nothing without one.
    celebrant = character;
    SetInputEnabled(false);
    CanInteractBool = false;
    popUp->CreateButton(
        *this, [this, ritual] { (this->*ritual)(); }, "Complete The Ritual");
    popUp->CreateCancelButton(
        *this,
        [this] {
            SetInputEnabled(true);
            CanInteractBool = true;
        },
        "Cancel");
}

void Pentagram::StartSwitchToSnowman() {
    Start(SwitchToSnowman());
}

void Pentagram::StartReverseRitual() {
    Start(SwitchToHuman());
}

Routine Pentagram::SwitchToSnowman() {
    co_await Burn("Quest Info Ritual");
    if (auto* switchCharacter = Object().Get<SwitchCharacter>()) switchCharacter->SwitchToSnowman();
    EndRitual();
    QuestInfoSystem::AddToCurrentQuestInfos("Quest Info Infiltrate The Lab", kObjectiveDelay);
    // Burn switches saving off and leaves it to the routine that awaited it to switch it on again,
    // once the body has changed.
    SaveManager::SetStateSaveButton(true);
    SocialAchievements::OpenAchievement("a_friend_among_foes");
}

Routine Pentagram::SwitchToHuman() {
    co_await Burn("Quest Info Back To Human");
    // The human body is put in place before the switch to it. If the cache, the body or the start
    // position is missing, only the move is skipped and the switch still happens.
    const SceneObject* human = GlobalCache::Instance() ? GlobalCache::Instance()->HumanCharacter() : nullptr;
    if (auto* locomotion = human && startPosition ? human->Get<CharacterLocomotion>() : nullptr) {
        locomotion->SetPositionAndRotation(startPosition->Position(), startPosition->Rotation());
    }
    if (auto* switchCharacter = Object().Get<SwitchCharacter>()) switchCharacter->SwitchToHuman();
    EndRitual();
    onSwitchToHumanEndEvent.Fire();
    QuestInfoSystem::AddToCurrentQuestInfos("Quest Info Return To The Lab", kObjectiveDelay);
    SaveManager::SetStateSaveButton(true);
}

Routine Pentagram::Burn(std::string objective) {
    CanInteractBool = false;
    SaveManager::SetStateSaveButton(false);
    QuestInfoSystem::RemoveFromCurrentQuestInfos(std::move(objective));
    // Ends the lock from Confirm, so gameplay input works again while the fire burns.
    SetInputEnabled(true);
    // A body that died now would be a dead one to come back to.
    const Ref<Health> health = celebrant ? celebrant->Get<Health>() : nullptr;
    // Remembered so that a body that was invincible before the ritual is still so afterwards,
    // instead of being made mortal by its end.
    const bool wasInvincible = health && health->Invincible();
    if (health) health->SetInvincible(true);
    PlayOnceOn(&Object(), fireSound);
    SetActive(enableOnSwitchToSnowmanStart, true);
    onSwitchToSnowmanStartEvent.Fire();
    SetShakeSpeed(kTremor);
    co_await Seconds(kHalfRitualSeconds);

    if (CanvasGroup* black = BlackPanel()) tween::Alpha(*black, 1, kFadeSeconds);
    co_await Seconds(kHalfRitualSeconds);

    if (health) health->SetInvincible(wasInvincible);
    SetShakeSpeed(kCalm);
    SetActive(enableOnSwitchToSnowmanStart, false);
    if (CanvasGroup* black = BlackPanel()) black->SetAlpha(0);
}

// Shared by both rituals: the objects and the event named for the snowman also come at the end of
// the way back, just before onSwitchToHumanEndEvent.
void Pentagram::EndRitual() {
    SetActive(enableOnSwitchToSnowmanEnd, true);
    onSwitchToSnowmanEndEvent.Fire();
}

void Pentagram::SetInputEnabled(bool on) const {
    if (celebrant) celebrant->Bus(kOnEnableGameplayInput).Raise(on);
}

void Pentagram::ListSaved(const SavedValues& values) {
    values.Keep("ingredientsCollected", ingredientsCollected);
    values.Keep("ingredientCount", ingredientCount);
    values.Keep("waitReverseRitual", waitReverseRitual);
    values.Keep("rottenFriutCollected", rottenFriutCollected);
    values.Keep("CanInteractBool", CanInteractBool);
}

void Pentagram::OnSave(const std::string& fileName, const SaveSettings& settings) {
    ItemInfoSaver::OnSave(fileName, settings);
    for (PentagramIngredients& slot : ingredients) slot.UpdateActiveInfo();
    settings.Save(uniqueKey + "ingredients", ingredients);
    settings.Save(uniqueKey + "audioSourceCandles", IsActiveSelf(audioSourceCandles));
}

// Saved slots are matched to the scene's by index, so reordering the ingredients would hand one
// slot's state to another. The loop stops at the shorter list: with three saved and four in the
// scene, the fourth is left as it is. Item definitions and places come from the scene; only the
// three flags come from the save.
void Pentagram::OnLoad(const std::string& fileName, const SaveSettings& settings) {
    ItemInfoSaver::OnLoad(fileName, settings);
    const auto saved = settings.LoadOr<std::vector<PentagramIngredients>>(uniqueKey + "ingredients", {});
    for (size_t i = 0; i < saved.size() && i < ingredients.size(); ++i) {
        SetActive(ingredients[i].itemPlace, saved[i].itemPlaceActive);
        SetActive(ingredients[i].itemCandlePlace, saved[i].itemCandlePlaceActive);
        ingredients[i].hasIngredient = saved[i].hasIngredient;
    }
    SetActive(audioSourceCandles, settings.LoadOr(uniqueKey + "audioSourceCandles", false));
}

}  // namespace hm
