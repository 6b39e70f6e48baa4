#pragma once

#include <string>

namespace hm {

class SceneObject;

/// A component that a character can use through the `Interactable` on its object or above it.
class InteractableTarget {
public:
    virtual bool CanInteract(SceneObject& character) = 0;
    virtual void Interact(SceneObject& character) = 0;

protected:
    ~InteractableTarget() = default;
};

/// A component that words the prompt of the object it is on.
class InteractableMessage {
public:
    /// Already translated.
    virtual std::string AbilityMessage() = 0;

protected:
    ~InteractableMessage() = default;
};

}  // namespace hm
