/*
 * Turns the states of a character into events that data fills in. LinkStates first brings each
 * response in line with the character's present states, then subscribes to its later changes, and
 * both go through Respond.
 */
#include "platform/character/StateBehaviour.h"

#include "platform/character/CharacterEvents.h"
#include "platform/character/locomotion/CharacterLocomotion.h"
#include "platform/scene/Type.h"

namespace hm {

void StateBehaviour::Response::Describe(Fields<Response>& fields) {
    fields.Field("enter", &Response::enter).Field("leave", &Response::leave);
}

void StateBehaviour::Describe(Type<StateBehaviour>& type) {
    type.Field("states", &StateBehaviour::states);
}
HM_COMPONENT(StateBehaviour);

void StateBehaviour::LinkStates(SceneObject* character) {
    // Ending the old tie first keeps the earlier character from reaching the responses.
    link.EndTies();
    const auto* locomotion = character ? character->Get<CharacterLocomotion>() : nullptr;
    // Without a character or its locomotion every state counts as off, so whatever was entered
    // fires its `leave`.
    for (const auto& [name, response] : states) Respond(name, locomotion && locomotion->IsInState(name));
    if (!locomotion) return;
    character->Bus(kOnCharacterState).Subscribe(link, [this](std::string_view state, bool on) {
        Respond(state, on);
    });
}

void StateBehaviour::OnCreate() {
    if (const auto* locomotion = Object().GetInParents<CharacterLocomotion>())
        LinkStates(&locomotion->Object());
}

void StateBehaviour::Respond(std::string_view state, bool on) {
    const auto found = states.find(state);
    if (found == states.end()) return;
    Response& response = found->second;
    // The new value is stored before the event fires, and a repeated one fires nothing.
    if (std::exchange(response.entered, on) != on) (on ? response.enter : response.leave).Fire();
}

}  // namespace hm
