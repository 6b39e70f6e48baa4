#pragma once

#include "platform/character/InteractableTarget.h"
#include "platform/scene/Component.h"

namespace hm {

/// The base of everything that the player can use: a prompt and a switch.
class ItemInfo : public Component, public InteractableTarget, public InteractableMessage {
public:
    static void Describe(Type<ItemInfo>& type);

    bool CanInteract(SceneObject&) override { return CanInteractBool; }
    std::string AbilityMessage() override;
    void SetCanInteractBool(bool can) { CanInteractBool = can; }

    void OnCreate() override;
    void OnEnable() override;
    void OnDisable() override;

    bool CanInteractBool = true;

protected:
    std::string itemName;       ///< The prompt: a term, and its translation while the component is enabled.
    std::string itemNameCache;  ///< The term, while `itemName` is translated.
    Ref<SceneObject> player;
};

}  // namespace hm
