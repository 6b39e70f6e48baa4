/*
 * Feeds the player's axes and buttons to the locomotion found on the same object. OnEnable puts
 * Drive on the list of the Start phase. Drive first settles whether the player is in control, then
 * passes on movement, look and ability buttons.
 */
#include "platform/character/locomotion/PlayerInput.h"

#include "platform/character/abilities/Ability.h"
#include "platform/character/locomotion/CharacterLocomotion.h"
#include "platform/core/Time.h"
#include "platform/input/Input.h"
#include "platform/scene/PhaseList.h"
#include "platform/scene/Type.h"

namespace hm {

HM_COMPONENT(PlayerInput);

void PlayerInput::OnCreate() {
    locomotion = Object().Get<CharacterLocomotion>();
}

void PlayerInput::OnEnable() {
    wasInControl = false;
    if (locomotion) Use<PhaseList<PlayerInput, Phase::Start, &PlayerInput::Drive>>().Join(*this);
}

void PlayerInput::OnDisable() {
    Use<Input>().SetMouseLookWanted(false);
}

void PlayerInput::Drive() {
    Input& input = Use<Input>();
    const bool inControl = locomotion->IsControllable() && !Time::IsHeld();
    // The exchange returns the previous run's value, so the run that regains control still ignores
    // input and the next one listens.
    const bool listening = std::exchange(wasInControl, inControl) && inControl;
    input.SetMouseLookWanted(inControl);

    const Vec2 move = listening ? Vec2(input.Axis("Horizontal"), input.Axis("Vertical")) : Vec2(0);
    // Shortens only what is longer than 1: (1, 1) becomes about (0.71, 0.71), (0.5, 0) stays, and
    // (0, 0) is not divided by zero.
    locomotion->SetMoveInput(move / std::max(length(move), 1.0f));
    if (listening) locomotion->TurnLook(Vec2(input.Axis("Mouse X"), input.Axis("Mouse Y")) * lookSensitivity);
    if (Time::IsHeld()) return;

    for (Ability* ability : locomotion->Abilities()) {
        if (!ability || ability->Button().empty()) continue;
        const VirtualButton& button = input.Button(ability->Button());
        ability->FollowButton(listening && button.JustPressed(), listening && button.Pressed());
    }
}

}  // namespace hm
