/*
 * A press travels from button to manager and back: Interact sinks the button, its arrival reports
 * the colour, and the manager compares that with the next colour it expects. A mistake or a
 * finished sequence makes the manager call CancelPress on its buttons, while a right press in
 * between leaves them down. Buttons and manager save their own state, so on loading the buttons
 * restore their height and the manager its progress.
 */
#include "game/world/puzzles/ButtonsInRoom.h"

#include "game/Save/SaveManager.h"
#include "game/core/sound/OwnSound.h"
#include "platform/scene/Type.h"
#include "platform/tween/PoseTweens.h"

namespace hm {
namespace {

constexpr float kTravel = 0.05f;
constexpr float kTravelSeconds = 0.5f;

}  // namespace

void ButtonInRoom::Describe(Type<ButtonInRoom>& type) {
    type.Base<ItemInfoSaver>()
        .Field("currentColor", &ButtonInRoom::currentColor)
        .Field("soundPress", &ButtonInRoom::soundPress);
}

HM_COMPONENT(ButtonInRoom);

void ButtonInRoom::OnCreate() {
    ItemInfoSaver::OnCreate();
    // Has to be read while the button is up, since both moves are reckoned from it and OnLoad
    // lowers a pressed button by kTravel.
    raisedHeight = Object().LocalPosition().y;
}

void ButtonInRoom::Interact(SceneObject&) {
    CanInteractBool = false;
    isPressed = true;
    PlayOnceOn(&Object(), soundPress);
    // The colour is reported only when the button has reached the bottom, so the verdict never
    // comes during the way down.
    MoveTo(raisedHeight - kTravel, [this] {
        if (auto* manager = Object().GetInParents<ButtonsInRoomManager>())
            manager->CheckPressedColors(currentColor);
    });
}

void ButtonInRoom::CancelPress(bool success) {
    if (!isPressed) return;
    // The flags change only at the top, so a rising button cannot be pressed again. After a
    // success it ends up raised, not pressed and still unusable.
    MoveTo(raisedHeight, [this, success] {
        CanInteractBool = !success;
        isPressed = false;
    });
}

void ButtonInRoom::MoveTo(float height, std::function<void()> arrived) {
    // A move that replaces a running one takes over its hold on the save button, because the
    // killed tween no longer gets to release it.
    if (!move.IsRunning()) SaveManager::SetStateSaveButton(false);
    move.Kill();
    move = tween::LocalMoveAxis(Object(), 1, height, kTravelSeconds)
               .OnComplete(*this, [arrived = std::move(arrived)] {
                   arrived();
                   SaveManager::SetStateSaveButton(true);
               });
}

void ButtonInRoom::ListSaved(const SavedValues& values) {
    values.Keep("CanInteractBool", CanInteractBool);
    values.Keep("isPressed", isPressed);
}

void ButtonInRoom::OnLoad(const std::string& fileName, const SaveSettings& settings) {
    ItemInfoSaver::OnLoad(fileName, settings);
    // Only the flag is saved, not the height, so the sunk position is worked out from the raised
    // one: a button standing at 1.2 is put at 1.15.
    if (isPressed) Object().SetLocalPosition(Object().LocalPosition() - kUp * kTravel);
}

void ButtonsInRoomManager::Describe(Type<ButtonsInRoomManager>& type) {
    type.Base<BaseSaver>()
        .Field("CorrectOrder", &ButtonsInRoomManager::CorrectOrder)
        .Field("buttons", &ButtonsInRoomManager::buttons)
        .Field("soundError", &ButtonsInRoomManager::soundError)
        .Field("soundSuccess", &ButtonsInRoomManager::soundSuccess)
        .Field("onSuccess", &ButtonsInRoomManager::onSuccess)
        .Field("audioSource", &ButtonsInRoomManager::audioSource);
}

HM_COMPONENT(ButtonsInRoomManager);

void ButtonsInRoomManager::CheckPressedColors(const std::string& color) {
    if (success) return;
    // The range test keeps the index inside CorrectOrder, as pressedCount may come from a save.
    const bool right =
        pressedCount >= 0 && pressedCount < std::ssize(CorrectOrder) && color == CorrectOrder[pressedCount];
    // A wrong colour drops all progress and does not count as a new first press. In the default
    // order, Orange and then Orange again leaves the count at 0, not 1.
    pressedCount = right ? pressedCount + 1 : 0;
    success = right && pressedCount == std::ssize(CorrectOrder);
    if (right && !success) return;
    if (audioSource) audioSource->PlayOnce(success ? soundSuccess : soundError);
    // Buttons that are already up ignore the call, so the whole list can be passed through without
    // checking which were pressed.
    for (ButtonInRoom* button : buttons) {
        if (button) button->CancelPress(success);
    }
    if (success) onSuccess.Fire();
}

void ButtonsInRoomManager::ListSaved(const SavedValues& values) {
    values.Keep("success", success);
    values.Keep("pressedCount", pressedCount);
}

void ButtonsInRoomManager::OnLoad(const std::string& fileName, const SaveSettings& settings) {
    BaseSaver::OnLoad(fileName, settings);
    if (success) onSuccess.Fire();
}

}  // namespace hm
