/*
 * Passes a use on to a list of targets. The list comes from data or, if that is empty, from the
 * search in `OnCreate`. `CanInteract` needs the consent of all targets, while `Interact` simply
 * calls those that still exist.
 */
#include "platform/character/interaction/Interactable.h"

#include <algorithm>

#include "platform/scene/Type.h"

namespace hm {

void Interactable::Describe(Type<Interactable>& type) {
    type.Field("id", &Interactable::id)
        .Field("targets", &Interactable::targets)
        .Field("ikTargets", &Interactable::ikTargets);
}
HM_COMPONENT(Interactable);
HM_COMPONENT(MoveTowardsLocation);

bool Interactable::CanInteract(SceneObject& character) const {
    // The test for emptiness is needed because `all_of` is true of an empty list. One lost target
    // makes the whole object unusable.
    return IsLive() && !targets.empty() && std::ranges::all_of(targets, [&](InteractableTarget* target) {
               return target && target->CanInteract(character);
           });
}

void Interactable::Interact(SceneObject& character) const {
    for (InteractableTarget* target : targets) {
        if (target) target->Interact(character);
    }
}

std::string Interactable::AbilityMessage() const {
    for (InteractableTarget* target : targets) {
        // A null target casts to null and is passed over.
        if (auto* message = dynamic_cast<InteractableMessage*>(target)) return message->AbilityMessage();
    }
    return {};
}

void Interactable::OnCreate() {
    // Named targets rule out the search, so the two sources never mix.
    if (!targets.empty()) return;
    for (Component* component : Object().GetAllInChildren<Component>()) {
        auto* target = dynamic_cast<InteractableTarget*>(component);
        // A child with an interactable of its own is used by itself.
        if (target && component->Object().GetInParents<Interactable>() == this)
            targets.emplace_back(target, *component);
    }
}

}  // namespace hm
