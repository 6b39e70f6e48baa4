/*
 * Swaps the player between a human and a snowman body and saves which one is in play. Every switch
 * goes through SwitchTo, which changes the active body, the camera, the mini map centre and the
 * dependent objects, then tells the listeners. A game without a save is set up in OnStart, a saved
 * one by the LoadBodies routine that OnLoad starts.
 */
#include "game/player/bodies/SwitchCharacter.h"

#include "game/HUDManager/GlobalHUD.h"
#include "game/HUDManager/HUDManager.h"
#include "game/Save/CharacterSaver.h"
#include "game/Save/SaveManager.h"
#include "game/ui/map/MapManager.h"
#include "platform/character/camera/CameraController.h"
#include "platform/radar/Radar.h"
#include "platform/scene/Type.h"
#include "platform/scene/World.h"

namespace hm {
namespace {

constexpr Vec3 kHumanAnchor{0, 1.7f, 0};
constexpr Vec3 kSnowmanAnchor{0, 1.6f, 0};
constexpr float kRadarPause = 0.01f;

void SetAllActive(const std::vector<Ref<SceneObject>>& objects, bool active) {
    for (SceneObject* object : objects) {
        if (object) object->SetActive(active);
    }
}

}  // namespace

HM_COMPONENT(SwitchCharacter);

void SwitchCharacter::Describe(Type<SwitchCharacter>& type) {
    type.Base<BaseSaver>()
        .Field("humanCharacter", &SwitchCharacter::humanCharacter)
        .Field("snowmanCharacter", &SwitchCharacter::snowmanCharacter)
        .Field("disableOnSwitchToSnowman", &SwitchCharacter::disableOnSwitchToSnowman)
        .Field("enableOnSwitchToSnowman", &SwitchCharacter::enableOnSwitchToSnowman)
        .Operation("SwitchToSnowman", &SwitchCharacter::SwitchToSnowman)
        .Operation("SwitchToHuman", &SwitchCharacter::SwitchToHuman);
}

SwitchCharacter::Characters SwitchCharacter::CurrentCharacter() {
    const SwitchCharacter* instance = Single<SwitchCharacter>();
    // A scene without this component counts as human.
    return instance ? instance->currentCharacter : Characters::Human;
}

void SwitchCharacter::SwitchToSnowman() {
    SwitchTo(Characters::Snowman);
}

void SwitchCharacter::SwitchToHuman() {
    SwitchTo(Characters::Human);
}

CharacterSaver* SwitchCharacter::CharacterSaverHuman() const {
    return humanCharacter ? humanCharacter->Get<CharacterSaver>() : nullptr;
}

CharacterSaver* SwitchCharacter::CharacterSaverSnowman() const {
    return snowmanCharacter ? snowmanCharacter->Get<CharacterSaver>() : nullptr;
}

void SwitchCharacter::OnSave(const std::string& fileName, const SaveSettings& settings) {
    settings.Save(BodyKey(), currentCharacter);
    // Both bodies are saved, not just the active one, so the idle one keeps its state too.
    for (CharacterSaver* saver : {CharacterSaverHuman(), CharacterSaverSnowman()}) {
        if (saver) saver->OnSave(fileName, settings);
    }
}

void SwitchCharacter::OnLoad(const std::string& fileName, const SaveSettings& settings) {
    // A save without the body key starts no routine. The check for both bodies comes first because
    // LoadBodies uses them without testing.
    if (settings.Has(BodyKey()) && HasBothBodies()) Start(LoadBodies(fileName, settings));
}

void SwitchCharacter::OnStart() {
    // With a save present the bodies are left to OnLoad. Otherwise the listeners hear of the
    // human, but the camera and the object lists stay as the scene has them, since SwitchTo is not
    // called.
    if (SaveManager::SaveExists() || !HasBothBodies()) return;
    onSwitchCharacter.Raise(Characters::Human, *humanCharacter);
    snowmanCharacter->SetActive(false);
}

bool SwitchCharacter::HasBothBodies() const {
    if (humanCharacter && snowmanCharacter) return true;
    log::Error("{} lacks one of the player's bodies", Object().Path());
    return false;
}

void SwitchCharacter::SwitchTo(Characters character) {
    if (!HasBothBodies()) return;
    const bool snowman = character == Characters::Snowman;
    SceneObject& body = snowman ? *snowmanCharacter : *humanCharacter;
    // Set before the event below, so a listener that asks CurrentCharacter gets the new body.
    currentCharacter = character;
    if (const HUDManager* hud = GlobalHUD::HUDManager()) hud->ClearTextCenterAndCrosshair();

    (snowman ? humanCharacter : snowmanCharacter)->SetActive(false);
    if (snowman) {
        // Without a parent the snowman can be active and move whatever happens to the object it
        // was placed under. The tag lets searches for the player find it.
        body.SetParent(nullptr);
        body.SetTag("Player");
    }
    // The other body is already off, so a switch does not have both active at once.
    body.SetActive(true);
    if (CameraController* cameraController = CameraController::Main()) {
        using Perspective = CameraController::Perspective;
        cameraController->SetCharacter(&body);
        cameraController->SetAnchorOffset(snowman ? kSnowmanAnchor : kHumanAnchor);
        cameraController->SetPerspective(snowman ? Perspective::ThirdPerson : Perspective::FirstPerson);
    }
    Start(RadarCenterReactivation());
    // The two lists are opposites: going to the snowman turns the first off and the second on, and
    // going back reverses both.
    SetAllActive(disableOnSwitchToSnowman, !snowman);
    SetAllActive(enableOnSwitchToSnowman, snowman);
    // Raised last, so that listeners find the body, the camera and the lists already switched.
    onSwitchCharacter.Raise(character, body);
}

// The mini map looks for its centre anew when that is switched back on.
Routine SwitchCharacter::RadarCenterReactivation() {
    const Ref<MapManager> map = MapManager::Instance();
    if (map) map->MiniMap().SetCenterActive(false);
    co_await Seconds(kRadarPause);
    // Tested again because the map may have been destroyed during the pause.
    if (map) map->MiniMap().SetCenterActive(true);
}

// The parameters are taken by value because the routine runs on after OnLoad has returned, when
// references to its arguments could dangle.
Routine SwitchCharacter::LoadBodies(std::string fileName, SaveSettings settings) {
    // Held for the whole routine, as the body key is read only after the wait for the next frame.
    const auto open = settings.KeepOpen();
    for (CharacterSaver* saver : {CharacterSaverSnowman(), CharacterSaverHuman()}) {
        if (saver) saver->OnLoad(fileName, settings);
    }
    co_await NextFrame();
    // Both bodies go off first, so SwitchTo activates the saved one from a known state whichever
    // was active in the scene.
    humanCharacter->SetActive(false);
    snowmanCharacter->SetActive(false);
    // A missing key, or any value other than the snowman, gives the human.
    const bool snowman = settings.LoadOr(BodyKey(), Characters::Human) == Characters::Snowman;
    SwitchTo(snowman ? Characters::Snowman : Characters::Human);
}

}  // namespace hm
