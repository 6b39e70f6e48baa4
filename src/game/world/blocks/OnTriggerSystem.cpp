#include "game/world/blocks/PlayerCollider.h"
#include "platform/scene/SceneEvent.h"
#include "platform/scene/Type.h"

namespace hm {

/// Makes one trigger of the volumes below it: its events fire when the first is entered and the last is left.
/// A respawn or a change of body needs no handling here, since physics pairs every enter with one exit.
class OnTriggerSystem final : public Component {
public:
    static void Describe(Type<OnTriggerSystem>& type) {
        type.Field("layerMask", &OnTriggerSystem::layerMask)
            .Field("checkPlayerInput", &OnTriggerSystem::checkPlayerInput)
            .Field("onTriggerEnterEvent", &OnTriggerSystem::onTriggerEnterEvent)
            .Field("onTriggerExitEvent", &OnTriggerSystem::onTriggerExitEvent);
    }

    hm::LayerMask LayerMask() const { return layerMask; }

    void TriggerEnter(Collider& other) {
        if (Counts(other) && onTriggerCount++ == 0) onTriggerEnterEvent.Fire(other);
    }

    void TriggerExit(Collider& other) {
        if (Counts(other) && onTriggerCount > 0 && --onTriggerCount == 0) onTriggerExitEvent.Fire(other);
    }

private:
    bool Counts(const Collider& other) const { return !checkPlayerInput || IsPlayerCollider(other); }

    hm::LayerMask layerMask = hm::LayerMask::Of(0);
    bool checkPlayerInput = true;
    SceneEventOf<Collider> onTriggerEnterEvent;
    SceneEventOf<Collider> onTriggerExitEvent;
    int onTriggerCount = 0;
};

/// One volume of the `OnTriggerSystem` above it.
class OnTriggerSystemChild final : public Component {
public:
    static void Describe(Type<OnTriggerSystemChild>& type) {
        type.Field("onTriggerEnterEvent", &OnTriggerSystemChild::onTriggerEnterEvent)
            .Field("onTriggerExitEvent", &OnTriggerSystemChild::onTriggerExitEvent);
    }

    // For its whole life, so that it also reports the exits that its own deactivation causes.
    void OnCreate() override {
        onTriggerSystem = Object().GetInParents<OnTriggerSystem>();
        Object().Bus(kOnTriggerEnter).Subscribe(*this, [this](Collider& other) {
            if (!Counts(other)) return;
            onTriggerEnterEvent.Fire(other);
            onTriggerSystem->TriggerEnter(other);
        });
        Object().Bus(kOnTriggerExit).Subscribe(*this, [this](Collider& other) {
            if (!Counts(other)) return;
            onTriggerExitEvent.Fire(other);
            onTriggerSystem->TriggerExit(other);
        });
    }

private:
    bool Counts(const Collider& other) const {
        return onTriggerSystem && onTriggerSystem->LayerMask().Contains(other.Object().Layer());
    }

    SceneEventOf<Collider> onTriggerEnterEvent;
    SceneEventOf<Collider> onTriggerExitEvent;
    Ref<OnTriggerSystem> onTriggerSystem;
};

HM_COMPONENT(OnTriggerSystem);
HM_COMPONENT(OnTriggerSystemChild);

}  // namespace hm
