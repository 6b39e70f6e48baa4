/*
 * Carries out whole player errands by tapping widgets and then running frames until the game shows
 * the result. Each errand returns only once its effect has been seen, and fails after kPatience
 * seconds on the player's clock.
 */
#include "autoplay/Errands.h"

#include "autoplay/Touching.h"
#include "autoplay/Words.h"
#include "game/Docs/DocManager.h"
#include "game/Save/SaveManager.h"
#include "platform/character/camera/CameraController.h"
#include "platform/character/locomotion/CharacterLocomotion.h"
#include "platform/core/Time.h"
#include "platform/scene/Scenes.h"
#include "platform/store/Store.h"
#include "platform/widgets/Widgets.h"

namespace hm::autoplay {
namespace {

constexpr float kPatience = 30;

void Await(Player& player, std::string_view what, const std::function<bool()>& holds) {
    if (!player.WaitUntil(holds, kPatience)) Fail("waited in vain for {}", what);
}

bool IsPassOver() {
    // Without a save manager the answer is no, so a wait on this also covers the time before one
    // exists.
    return SaveManager::Instance() && !SaveManager::Instance()->IsBusy();
}

}  // namespace

bool CanTap(std::string_view path) {
    const SceneObject* object = FindObject(path);
    auto* widget = object && object->IsActive() ? object->Get<Widget>() : nullptr;
    return widget && Use<Widgets>().IsReachable(*widget);
}

bool IsAtLeisure() {
    const CameraController* camera = CameraController::Main();
    const auto* body =
        camera && camera->Character() ? camera->Character()->Get<CharacterLocomotion>() : nullptr;
    // A missing DocManager counts as no open document, while a missing save manager or body means
    // no leisure.
    return body && body->IsControllable() && !Time::IsHeld() && IsPassOver() &&
           Use<Input>().MouseCaptured() && !(DocManager::Instance() && DocManager::Instance()->DocIsOpen()) &&
           CanTap("Save button");
}

KeyedValues SaveRun(Player& player) {
    // Counted before the tap, so that the line of an earlier save cannot end the wait.
    const int before = player.TimesLogged("End Save");
    TapWidget(player, "Save button");
    Await(player, "the save", [&] { return player.TimesLogged("End Save") > before; });
    return Provided<Store>()->Read(SaveManager::SaveDataFileName).values;
}

void GoToMenu(Player& player) {
    TapWidget(player, "Pause button");
    TapWidget(player, "Pause menu/Main menu");
    Await(player, "the menu", [] { return Scenes::Current() == "Menu"; });
}

void ContinueRun(Player& player) {
    TapWidget(player, "Continue");
    // Both are needed: an idle save manager alone could end the wait before the scene has changed.
    Await(player, "the load", [] { return Scenes::Current() == "Game" && IsPassOver(); });
}

}  // namespace hm::autoplay
