/*
 * Takes the player through a session at the screen: Interact flies the camera in, CheckCode judges
 * the typed code, and Close flies back and lets Closed restore the scene. The open flag spans the
 * whole session, including both flights, and most steps test it together with the camera's state.
 * A right code starts Succeed, which closes the session by itself after a pause. Only the solved
 * flag is saved, and OnLoad repeats its lasting effects.
 */
#include "game/world/puzzles/SecurityComputer.h"

#include "game/HUDManager/GlobalHUD.h"
#include "game/HUDManager/HUDManager.h"
#include "game/core/sound/OwnSound.h"
#include "game/world/puzzles/SecurityCode.h"
#include "platform/character/CharacterEvents.h"
#include "platform/localisation/Localisation.h"
#include "platform/scene/Activation.h"
#include "platform/scene/Type.h"
#include "platform/widgets/InputField.h"
#include "platform/widgets/Text.h"

namespace hm {
namespace {

constexpr float kVerdictSeconds = 1;
constexpr float kDialogSeconds = 12;
constexpr float kScreenLingersSeconds = 5;

void HideCancelButton() {
    if (HUDManager* hud = GlobalHUD::HUDManager()) hud->ButtonCancelDisable();
}

}  // namespace

void SecurityComputer::Describe(Type<SecurityComputer>& type) {
    type.Base<ItemInfoSaver>()
        .Field("endPoint", &SecurityComputer::endPoint)
        .Field("disableOnInteract", &SecurityComputer::disableOnInteract)
        .Field("codeInputField", &SecurityComputer::codeInputField)
        .Field("securityCode", &SecurityComputer::securityCode)
        .Field("textCodeStatus", &SecurityComputer::textCodeStatus)
        .Field("canvasComputer", &SecurityComputer::canvasComputer)
        .Field("onCorrectCodeEntered", &SecurityComputer::onCorrectCodeEntered)
        .Field("correctCodeEnteredSound", &SecurityComputer::correctCodeEnteredSound)
        .Field("wrongCodeEnteredSound", &SecurityComputer::wrongCodeEnteredSound)
        .Field("onInteract", &SecurityComputer::onInteract)
        .Field("duration", &SecurityComputer::duration, NotNegative)
        .Operation("CheckCode", &SecurityComputer::CheckCode)
        .Operation("ChangeText", &SecurityComputer::ChangeText);
}

HM_COMPONENT(SecurityComputer);

void SecurityComputer::Interact(SceneObject& character) {
    HUDManager* hud = GlobalHUD::HUDManager();
    // Tested before anything changes, so a refused use leaves neither a cancel button nor disabled
    // objects behind.
    if (open || !endPoint || !hud) return;
    if (!std::exchange(onInteracted, true)) onInteract.Fire();
    open = true;
    CanInteractBool = false;
    hud->ButtonCancelEnable(*this, [this] { Close(); });
    // A line still showing, such as the strongroom door's, would cover the terminal's buttons.
    hud->HideDialog();
    SetActive(disableOnInteract, false);
    camera.Leave(character, *endPoint, duration, [] { CameraFlight::SetFollowing(false); });
    // The player would come back to life elsewhere with the camera still at the screen.
    character.Bus(kOnDeath).Subscribe(use, [this](Vec3, Vec3, SceneObject*) {
        // Death ends the session at once: there is no flight back whose end could call Closed, so
        // it is called directly.
        HideCancelButton();
        camera.Abort();
        Closed();
    });
}

void SecurityComputer::Close() {
    // The session stays open until the flight back has ended, so the flight test is what stops a
    // second Close from starting another return.
    if (!open || camera.IsFlying()) return;
    HideCancelButton();
    if (codeInputField) codeInputField->EndEditing();
    camera.Return(duration, [this] { Closed(); });
}

void SecurityComputer::Closed() {
    open = false;
    // Drops the death handler of this session. Otherwise a later death would run it with the
    // terminal closed, and every further use would add one more.
    use.EndTies();
    SetActive(disableOnInteract, true);
    CanInteractBool = !correctCodeEntered;
}

void SecurityComputer::CheckCode() {
    // A code counts only while the camera rests at the screen, not on the way in or out.
    if (correctCodeEntered || !open || camera.IsFlying() || !codeInputField || !securityCode) return;
    // Compared as text, so leading zeros matter: 417 does not match 0417.
    correctCodeEntered = codeInputField->Value() == securityCode->Code();
    PlayOnceOn(&Object(), correctCodeEntered ? correctCodeEnteredSound : wrongCodeEnteredSound);
    if (textCodeStatus) textCodeStatus->SetTerm(correctCodeEntered ? "Code Correct" : "Code Wrong");
    if (correctCodeEntered) Start(Succeed());
}

void SecurityComputer::ChangeText(const std::string&) const {
    // Once the code is right, a change in the field must not wipe the verdict.
    if (textCodeStatus && !correctCodeEntered) textCodeStatus->SetText("");
}

Routine SecurityComputer::Succeed() {
    onCorrectCodeEntered.Fire();
    // Takes away the player's way out during the pause, as the routine closes the terminal itself.
    // If the character dies meanwhile, open is already false and the Close below does nothing.
    HideCancelButton();
    co_await Seconds(kVerdictSeconds);
    Close();
    co_await Seconds(kVerdictSeconds);
    if (HUDManager* hud = GlobalHUD::HUDManager())
        hud->TextDialog(Localisation::Translate("Correct Code Entered"), kDialogSeconds);
    // Counted from the right code, the dialogue comes after 1 + 1 = 2 seconds and the canvas goes
    // after 2 + 5 = 7, while the 12-second dialogue is still due to run.
    co_await Seconds(kScreenLingersSeconds);
    SetActive(canvasComputer, false);
}

void SecurityComputer::OnLoad(const std::string& fileName, const SaveSettings& settings) {
    ItemInfoSaver::OnLoad(fileName, settings);
    if (!correctCodeEntered) return;
    CanInteractBool = false;
    // Whatever listens to this event has to cope with being told again on each load.
    onCorrectCodeEntered.Fire();
    SetActive(canvasComputer, false);
}

}  // namespace hm
