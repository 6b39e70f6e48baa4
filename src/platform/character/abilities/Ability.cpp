/*
 * Turns button input into requests to start or stop, and reports changes of the prompt. The
 * locomotion on the same object decides on those requests; nothing here sets `active`. OnCreate
 * has to find that locomotion before the other methods use it.
 */
#include "platform/character/abilities/Ability.h"

#include <algorithm>

#include "platform/character/CharacterEvents.h"
#include "platform/character/locomotion/CharacterLocomotion.h"
#include "platform/input/Bindings.h"
#include "platform/scene/Type.h"

namespace hm {

Ability::Ability(std::string defaultState, std::string defaultButton, Control defaultControl)
    : state(std::move(defaultState)), button(std::move(defaultButton)), control(defaultControl) {}

void Ability::Describe(Type<Ability>& type) {
    type.Field("state", &Ability::state)
        .Field("button", &Ability::button, ReadsButton)
        .Field("control", &Ability::control)
        .Field("message", &Ability::message);
}

int Ability::Index() const {
    const auto abilities = locomotion->Abilities();
    // An ability that is not in the list gets the length of the list.
    return static_cast<int>(std::ranges::find(abilities, this, &Ref<Ability>::Get) - abilities.begin());
}

void Ability::FollowButton(bool justPressed, bool pressed) {
    if (!active) {
        // `While` asks again on every call with the button down, so it starts as soon as it may;
        // the others need a fresh press.
        if (control == Control::While ? pressed : justPressed) locomotion->TryStartAbility(*this);
    } else if (control == Control::Toggle ? justPressed : control != Control::Press && !pressed) {
        // `Hold` and `While` end once the button is up, `Toggle` at the next press, `Press` never
        // here.
        StopAbility();
    }
}

void Ability::OnCreate() {
    // Settled once from the data: a text set later changes the words, not whether there is a
    // prompt.
    prompts = !message.empty();
    locomotion = Object().Get<CharacterLocomotion>();
    if (locomotion) return;
    log::Error("{} has an ability but no CharacterLocomotion", Object().Path());
    SetEnabled(false);
}

void Ability::OnDisable() {
    // The check matters because OnCreate disables an ability that found no locomotion.
    if (locomotion) locomotion->TryStopAbility(*this, true);
    ShowMessage(false);
}

void Ability::StopAbility() {
    locomotion->TryStopAbility(*this);
}

void Ability::ShowMessage(bool canStart) {
    if (std::exchange(messageShown, canStart) != canStart)
        Object().Bus(kOnAbilityMessageCanStart).Raise(*this, canStart);
}

}  // namespace hm
