#pragma once

#include "platform/character/InteractableTarget.h"
#include "platform/character/interaction/CharacterIK.h"

namespace hm {

/// Makes an object usable, through the `InteractableTarget`s that data names or else those on and below it.
class Interactable final : public Component {
public:
    static void Describe(Type<Interactable>& type);

    /// Tells the kinds of use apart: an interact ability may accept one id only.
    int ID() const { return id; }
    std::span<const IKTarget> IKTargets() const { return ikTargets; }

    /// True if there are targets, all still exist and all agree.
    bool CanInteract(SceneObject& character) const;
    void Interact(SceneObject& character) const;
    /// That of the first target which has one; else empty.
    std::string AbilityMessage() const;

    void OnCreate() override;

private:
    int id = 0;
    std::vector<Ref<InteractableTarget>> targets;
    std::vector<IKTarget> ikTargets;
};

/// A place, on or below an interactable, to which a character walks before using it.
class MoveTowardsLocation final : public Component {};

}  // namespace hm
