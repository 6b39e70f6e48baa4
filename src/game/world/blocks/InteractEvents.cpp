/*
 * Turns an interaction into a scene event, so that the response can be set up in scene data. The
 * two types differ only in what the event carries: one drops the character that interacted, the
 * other hands it to the receivers.
 */
#include "game/core/ItemInfo.h"
#include "platform/scene/SceneEvent.h"
#include "platform/scene/Type.h"

namespace hm {

/// An interactable that only fires a scene event.
class InteractableEvents final : public ItemInfo {
public:
    static void Describe(Type<InteractableEvents>& type) {
        type.Base<ItemInfo>().Field("interactEvent", &InteractableEvents::interactEvent);
    }

    void Interact(SceneObject&) override { interactEvent.Fire(); }

private:
    SceneEvent interactEvent;
};

/// The same, passing the character on.
class InteractEvents final : public ItemInfo {
public:
    static void Describe(Type<InteractEvents>& type) {
        type.Base<ItemInfo>().Field("interactEvents", &InteractEvents::interactEvents);
    }

    void Interact(SceneObject& character) override { interactEvents.Fire(character); }

private:
    SceneEventOf<SceneObject> interactEvents;
};

HM_COMPONENT(InteractableEvents);
HM_COMPONENT(InteractEvents);

}  // namespace hm
