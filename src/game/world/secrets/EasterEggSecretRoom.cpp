/*
 * Takes the player on a visit to a hidden world and back, hiding each change of place behind a
 * black screen. Interact offers the trip, Enter carries it out, and either return call starts
 * GoBack, which also marks the visit as made so that it is not offered again. The stage field
 * keeps these apart: entering needs Outside, returning needs Inside. Death on the way goes to
 * OnDeath, which undoes everything at once without waits. Saving is off from Enter until EndVisit,
 * so the save button cannot store half a visit.
 */
#include "game/world/secrets/EasterEggSecretRoom.h"

#include <algorithm>
#include <utility>

#include "game/HUDManager/GlobalHUD.h"
#include "game/HUDManager/HUDManager.h"
#include "game/Save/SaveManager.h"
#include "game/Social/SocialAchievements.h"
#include "game/core/sound/OwnSound.h"
#include "game/player/bodies/SwitchCharacter.h"
#include "game/player/inventory/InventoryHelper.h"
#include "game/ui/popup/CreateButtonsListener.h"
#include "game/world/doors/Door.h"
#include "game/world/secrets/EasterEgg.h"
#include "platform/character/CharacterEvents.h"
#include "platform/character/camera/CameraController.h"
#include "platform/character/locomotion/CharacterLocomotion.h"
#include "platform/inventory/Inventory.h"
#include "platform/inventory/ItemPickup.h"
#include "platform/inventory/hand/InventoryBridge.h"
#include "platform/physics/Collider.h"
#include "platform/render/Atmosphere.h"
#include "platform/render/Camera.h"
#include "platform/render/effects/ParticleSystem.h"
#include "platform/scene/Activation.h"
#include "platform/scene/Type.h"
#include "platform/scene/World.h"
#include "platform/widgets/CanvasGroup.h"
#include "platform/widgets/WidgetTweens.h"

// The figures in `Enter` and `GoBack` are their screenplay: seconds of game time.
namespace hm {
namespace {

constexpr char kSecretName[] = "Secret_Room";

// Also clears the screen, when alpha is 0. Without a panel it returns an empty Tween, on which
// GoBack still chains a delay.
Tween FadeToBlack(float alpha, float seconds) {
    CanvasGroup* black = GlobalHUD::HUDManager() ? GlobalHUD::HUDManager()->PanelBlack() : nullptr;
    return black ? tween::Alpha(*black, alpha, seconds) : Tween();
}

void SetAir(Color fog, Color background) {
    Atmosphere::Current().fogColor = fog;
    if (Camera* lens = Camera::Main()) lens->backgroundColor = background;
}

}  // namespace

void EasterEggSecretRoom::Describe(Type<EasterEggSecretRoom>& type) {
    using Room = EasterEggSecretRoom;
    type.Base<BaseSaver>()
        .Field("disableOnEnter", &Room::disableOnEnter)
        .Field("enableOnEnter", &Room::enableOnEnter)
        .Field("backgroundAudioSource", &Room::backgroundAudioSource)
        .Field("backgroundAudioSource_2DWorld", &Room::backgroundAudioSource_2DWorld)
        .Field("soundEnterStart", &Room::soundEnterStart)
        .Field("soundReturnStart", &Room::soundReturnStart)
        .Field("endPoint", &Room::endPoint)
        .Field("secretWorld", &Room::secretWorld)
        .Field("secretWorldPlayerPosition", &Room::secretWorldPlayerPosition)
        .Field("blackParticleSystem", &Room::blackParticleSystem)
        .Field("door", &Room::door)
        .Field("colorSecret", &Room::colorSecret)
        .Field("itemDefinitionStatuette", &Room::itemDefinitionStatuette)
        .Field("blueScreen", &Room::blueScreen)
        .Field("itemInfoInteractEvents", &Room::itemInfoInteractEvents)
        .Field("duration", &Room::duration, Positive)
        .Operation("Interact", &Room::Interact)
        .Operation("Return", &Room::Return)
        .Operation("ReturnWithAchievement", &Room::ReturnWithAchievement)
        .Operation("EnterOnTrigger", &Room::EnterOnTrigger)
        .Operation("ExitFromTrigger", &Room::ExitFromTrigger);
}

HM_COMPONENT(EasterEggSecretRoom);

// Records the ordinary pitch, fog and background before a visit can change them; GoBack and
// OnDeath restore these values.
void EasterEggSecretRoom::OnCreate() {
    if (backgroundAudioSource) normalPitch = backgroundAudioSource->Pitch();
    defaultFogColor = Atmosphere::Current().fogColor;
    if (const Camera* lens = FindFirst<Camera>()) defaultCameraBackgroundColor = lens->backgroundColor;
    SwitchCharacter::onSwitchCharacter.Subscribe(
        *this, [this](SwitchCharacter::Characters body, SceneObject&) {
            // Changing body re-evaluates the offer: only the human gets it, and only until a visit
            // has been completed.
            SetOffered(body == SwitchCharacter::Characters::Human && !wasAlreadyInTheSecretLevel);
        });
}

void EasterEggSecretRoom::Interact(SceneObject& character) {
    CreateButtonsListener* popUp = CreateButtonsListener::Instance();
    // Both places are required here because Enter and GoBack use them without testing.
    if (!popUp || popUp->IsOpen() || stage != Stage::Outside || !endPoint || !secretWorldPlayerPosition)
        return;
    visitor = character;
    SetOffered(false);
    popUp->CreateButton(
        *this, [this] { StartRoutine(visit, Enter()); }, "Enter");
    popUp->CreateCancelButton(
        *this, [this] { SetOffered(true); }, "Cancel");
}

Routine EasterEggSecretRoom::Enter() {
    ReportEasterEgg(kSecretName, "Enter: ");
    SocialAchievements::OpenAchievement("take_a_look_into_the_abyss");
    stage = Stage::Entering;
    SaveManager::SetStateSaveButton(false);
    // Tied to the visit, so EndVisit drops it. Otherwise a later death elsewhere would move the
    // body back to where this visit began.
    visitor->Bus(kOnDeath).Subscribe(visit, [this](Vec3, Vec3, SceneObject*) { OnDeath(); });
    SetActive(disableOnEnter, false);
    PlayOnceOn(&Object(), soundEnterStart);
    lyingInside.clear();
    if (secretWorld) {
        for (ItemPickup* pickup : secretWorld->GetAllInChildren<ItemPickup>()) {
            // IsActiveSelf, because the world around the pickups is switched on only later, and an
            // object under an inactive parent does not count as active in the scene. Pickups
            // already switched off are left out, so a death cannot bring them back.
            if (pickup->Object().IsActiveSelf()) lyingInside.emplace_back(pickup);
        }
    }
    // Must be read before the callback below moves the body; this is the pose that RestoreWorld
    // returns it to.
    startPlayerPosition = visitor->Position();
    startPlayerRotation = visitor->Rotation();
    if (backgroundAudioSource) musicTween = tween::Pitch(*backgroundAudioSource, 0, duration);
    // Fully black 0.1 s before the camera's flight time is up. With a duration of 3, that is at
    // 2.9 s, and the wait below runs to 4 s before the screen clears.
    FadeToBlack(1, duration - 0.1f);
    camera.Leave(*visitor, *endPoint, duration, [this] {
        SetActive(secretWorld, true);
        PutBodyAt(secretWorldPlayerPosition->Position(), secretWorldPlayerPosition->Rotation());
    });
    co_await Seconds(duration + 1);

    // One colour for fog and background, so that distant shapes fade into the backdrop without an
    // edge.
    SetAir(colorSecret, colorSecret);
    SetActive(enableOnEnter, true);
    camera.SetInputEnabled(true);
    FadeToBlack(0, 0.5f);
    // Set last, so that both return calls are ignored while the entry is still playing.
    stage = Stage::Inside;
}

void EasterEggSecretRoom::Return() {
    if (stage != Stage::Inside) return;
    if (auto* helper = InventoryHelper::Instance())
        helper->Remove(itemDefinitionStatuette, InventoryBridge::kHandSlot, 1, 0);
    StartRoutine(visit, GoBack());
    ReportEasterEgg(kSecretName, "Return_Without_Achievement: ");
}

// Unlike Return, it leaves the statuette with the player and opens the achievement.
void EasterEggSecretRoom::ReturnWithAchievement() {
    if (stage != Stage::Inside) return;
    SocialAchievements::OpenAchievement("thats_a_right_exit");
    StartRoutine(visit, GoBack());
    ReportEasterEgg(kSecretName, "Return_With_Achievement: ");
}

Routine EasterEggSecretRoom::GoBack() {
    stage = Stage::Returning;
    // Set at the start of the way back, so a death from here on counts as a visit made and OnDeath
    // does not offer another.
    wasAlreadyInTheSecretLevel = true;
    camera.SetInputEnabled(false);
    SetActive(enableOnEnter, false);
    PlayOnceOn(&Object(), soundReturnStart);
    FadeToBlack(1, 0.2f);
    if (backgroundAudioSource_2DWorld) tween::Pitch(*backgroundAudioSource_2DWorld, 0, 1.2f);
    CameraFlight::SetFollowing(false);
    co_await Seconds(1);

    // The black is complete after 0.2 s, so by now the change of world and the camera's jump are
    // hidden. The camera is set at endPoint, where Enter's flight was sent, so that the way back
    // starts from there.
    RestoreWorld();
    if (const CameraController* controller = CameraController::Main()) {
        controller->Object().SetPose(endPoint->Position(), endPoint->Rotation());
    }
    co_await NextFrame();

    // With a duration of 3 the fade runs from 0.1 s to 2.9 s, and the door below starts to close
    // at 1 s, while the camera's return, given the full 3 s, is still under way.
    FadeToBlack(0, duration - 0.2f).Delay(0.1f);
    if (backgroundAudioSource) musicTween = tween::Pitch(*backgroundAudioSource, normalPitch, duration);
    camera.Return(duration, [this] { EndVisit(); });
    co_await Seconds(duration / 3);

    if (blackParticleSystem) blackParticleSystem->Stop();
    if (door) door->CloseDoorStart();
    if (DoorCollider()) DoorCollider()->SetEnabled(false);
}

// The body is moved out before the secret world is switched off, or it would be left for a moment
// with no ground under it.
void EasterEggSecretRoom::RestoreWorld() const {
    SetAir(defaultFogColor, defaultCameraBackgroundColor);
    PutBodyAt(startPlayerPosition, startPlayerRotation);
    SetActive(secretWorld, false);
}

void EasterEggSecretRoom::EndVisit() {
    stage = Stage::Outside;
    visit.EndTies();
    SetActive(disableOnEnter, true);
    SaveManager::SetStateSaveButton(true);
}

void EasterEggSecretRoom::OnDeath() {
    camera.Abort();
    SetActive(enableOnEnter, false);
    PutBackWhatWasTaken();
    RestoreWorld();
    FadeToBlack(0, 0);
    // The tween has to go before the pitch is set, or it would go on and overwrite the restored
    // value.
    musicTween.Kill();
    if (backgroundAudioSource) backgroundAudioSource->SetPitch(normalPitch);
    SetOffered(!wasAlreadyInTheSecretLevel);
    EndVisit();
}

// Undoes the pickups made during the visit. The list is emptied as it is taken, so a second call
// finds nothing. A pickup that has gone, or that is still active and so was never taken, is passed
// over.
void EasterEggSecretRoom::PutBackWhatWasTaken() {
    Inventory* bag = visitor ? visitor->Get<Inventory>() : nullptr;
    for (ItemPickup* pickup : std::exchange(lyingInside, {})) {
        Inventory* contents = pickup ? pickup->Object().Get<Inventory>() : nullptr;
        if (!bag || !contents || pickup->Object().IsActiveSelf()) continue;
        const std::span<const ItemAmount> lying = contents->MainCollection().Items();
        // What was dropped again lies inside already, and laying it back as well would make two.
        if (!std::ranges::all_of(lying,
                                 [bag](const ItemAmount& each) { return bag->Has(each.item, each.amount); }))
            continue;
        for (const auto& [item, amount] : lying) bag->Remove(item, amount);
        pickup->Object().SetActive(true);
    }
}

void EasterEggSecretRoom::SetOffered(bool offered) const {
    if (itemInfoInteractEvents) itemInfoInteractEvents->CanInteractBool = offered;
}

void EasterEggSecretRoom::PutBodyAt(Vec3 position, Quat rotation) const {
    if (auto* locomotion = visitor ? visitor->Get<CharacterLocomotion>() : nullptr) {
        locomotion->SetPositionAndRotation(position, rotation);
    }
}

void EasterEggSecretRoom::FadeOverlay(float alpha) const {
    if (!blueScreen) return;
    tween::Rewind(*blueScreen);
    tween::Alpha(*blueScreen, alpha, 1);
}

// Null without a door as well as without a collider, so the one test in OnSave and OnLoad also
// covers their use of the door itself.
Collider* EasterEggSecretRoom::DoorCollider() const {
    return door ? door->Object().Get<Collider>() : nullptr;
}

void EasterEggSecretRoom::ListSaved(const SavedValues& values) {
    values.Keep("wasAlreadyInTheSecretLevel", wasAlreadyInTheSecretLevel);
    if (itemInfoInteractEvents)
        values.Keep("InteractEventsCanInteractBool", itemInfoInteractEvents->CanInteractBool);
}

void EasterEggSecretRoom::OnSave(const std::string& fileName, const SaveSettings& settings) {
    BaseSaver::OnSave(fileName, settings);
    if (!DoorCollider()) return;
    settings.Save(uniqueKey + "doorCollider", DoorCollider()->IsEnabled());
    // A door in motion is unusable only until the motion ends, and a load has no motion to end.
    settings.Save(uniqueKey + "DoorCanInteractBool", door->CanInteractBool || !wasAlreadyInTheSecretLevel);
}

void EasterEggSecretRoom::OnLoad(const std::string& fileName, const SaveSettings& settings) {
    BaseSaver::OnLoad(fileName, settings);
    // The particles' state is not stored but follows from the flag, repeating what GoBack did when
    // the visit ended.
    if (wasAlreadyInTheSecretLevel && blackParticleSystem) blackParticleSystem->Stop();
    if (!DoorCollider()) return;
    DoorCollider()->SetEnabled(settings.LoadOr(uniqueKey + "doorCollider", true));
    settings.Load(uniqueKey + "DoorCanInteractBool", door->CanInteractBool);
}

}  // namespace hm
