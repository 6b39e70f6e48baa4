/*
 * Passes each change of visibility on as one of two scene events.
 */
#include "game/ui/effects/Visible.h"

#include "platform/scene/Type.h"

namespace hm {

HM_COMPONENT(Visible);

void Visible::Describe(Type<Visible>& type) {
    type.Field("onBecameVisibleEvent", &Visible::onBecameVisibleEvent)
        .Field("onBecameInvisibleEvent", &Visible::onBecameInvisibleEvent);
}

void Visible::OnSeenChanged(bool seen) {
    // Set before the event fires, so listeners that ask already get the new state.
    currentVisibleState = seen;
    (seen ? onBecameVisibleEvent : onBecameInvisibleEvent).Fire();
}

}  // namespace hm
