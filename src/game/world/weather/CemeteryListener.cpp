/*
 * Passes the cemetery's two static events on to scene events, so that a scene can react without
 * code.
 */
#include "game/world/weather/CemeteryListener.h"

#include "game/world/weather/Cemetery.h"
#include "platform/scene/Type.h"

namespace hm {

HM_COMPONENT(CemeteryListener);

void CemeteryListener::Describe(Type<CemeteryListener>& type) {
    type.Field("OnCemeteryEnterEvent", &CemeteryListener::OnCemeteryEnterEvent)
        .Field("OnCemeteryExitEvent", &CemeteryListener::OnCemeteryExitEvent);
}

// WhileEnabled ties both subscriptions to the enabled period, so enabling again does not double
// them.
void CemeteryListener::OnEnable() {
    Cemetery::onCemeteryEnter.Subscribe(WhileEnabled(), [this] { OnCemeteryEnterEvent.Fire(); });
    Cemetery::onCemeteryExit.Subscribe(WhileEnabled(), [this] { OnCemeteryExitEvent.Fire(); });
}

}  // namespace hm
