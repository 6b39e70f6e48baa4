/*
 * Passes physics trigger messages on as scene events, after one shared filter of layer, player and
 * tag. The subscriptions are made anew at each enabling and last while the component is enabled.
 * The first exit that passes the filter is remembered and saved, so a trigger set to work once
 * stays spent after a load.
 */
#include "game/Save/BaseSaver.h"
#include "game/world/blocks/PlayerCollider.h"
#include "platform/scene/SceneEvent.h"
#include "platform/scene/Type.h"

namespace hm {

/// Fires scene events for what enters, stays in and leaves the triggers of its object.
class OnTriggerEvent final : public BaseSaver {
public:
    static void Describe(Type<OnTriggerEvent>& type) {
        type.Base<BaseSaver>()
            .Field("layerMask", &OnTriggerEvent::layerMask)
            .Field("once", &OnTriggerEvent::once)
            .Field("checkPlayerInput", &OnTriggerEvent::checkPlayerInput)
            .Field("checkTag", &OnTriggerEvent::checkTag)
            .Field("_tag", &OnTriggerEvent::_tag)
            .Field("onTriggerEnterEvent", &OnTriggerEvent::onTriggerEnterEvent)
            .Field("onTriggerStayEvent", &OnTriggerEvent::onTriggerStayEvent)
            .Field("onTriggerExitEvent", &OnTriggerEvent::onTriggerExitEvent);
    }

    void OnEnable() override {
        BaseSaver::OnEnable();
        Object().Bus(kOnTriggerEnter).Subscribe(WhileEnabled(), [this](Collider& other) {
            if (Counts(other)) onTriggerEnterEvent.Fire(other);
        });
        Object().Bus(kOnTriggerStay).Subscribe(WhileEnabled(), [this](Collider& other) {
            if (Counts(other)) onTriggerStayEvent.Fire(other);
        });
        Object().Bus(kOnTriggerExit).Subscribe(WhileEnabled(), [this](Collider& other) {
            if (!Counts(other)) return;
            // Set before the event fires, so that with `once` the trigger is already spent while
            // the receivers run.
            wasInTrigger = true;
            onTriggerExitEvent.Fire(other);
        });
    }

private:
    SaveList List() const override { return SaveList::Doors; }
    void ListSaved(const SavedValues& values) override { values.Keep("wasInTrigger", wasInTrigger); }

    // With `once`, an enter, its stays and the first exit all pass, and the next enter is refused.
    // Without it `wasInTrigger` has no effect here. The player and tag tests apply only when their
    // switches are on, and then the collider must pass both.
    bool Counts(const Collider& other) const {
        return !(once && wasInTrigger) && layerMask.Contains(other.Object().Layer()) &&
               (!checkPlayerInput || IsPlayerCollider(other)) && (!checkTag || other.Object().Tag() == _tag);
    }

    LayerMask layerMask = LayerMask::Of(0);
    bool once = false;  ///< It stops reacting after the first exit.
    bool checkPlayerInput = false;
    bool checkTag = false;
    std::string _tag;
    SceneEventOf<Collider> onTriggerEnterEvent;
    SceneEventOf<Collider> onTriggerStayEvent;
    SceneEventOf<Collider> onTriggerExitEvent;
    bool wasInTrigger = false;
};

HM_COMPONENT(OnTriggerEvent);

}  // namespace hm
