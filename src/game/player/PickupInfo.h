#pragma once

#include "platform/character/InteractableTarget.h"
#include "platform/scene/Component.h"
#include "platform/scene/SceneEvent.h"

namespace hm {

class Collider;

/// Names a pickup or a ladder for the prompt, and keeps its interaction collider out of physical contacts.
class PickupInfo final : public Component, public InteractableMessage {
public:
    static void Describe(Type<PickupInfo>& type);

    const std::string& GetLocalizedName() const;
    std::string AbilityMessage() override { return {}; }

    void OnCreate() override;
    void OnDisable() override;

private:
    std::string itemName;
    Ref<Collider> interactCollider;
    bool destroyOnDisable = false;
    SceneEvent eventOnDisable;
};

}  // namespace hm
