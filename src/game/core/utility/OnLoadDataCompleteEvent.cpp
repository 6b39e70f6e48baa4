/*
 * Registers a scene event and the operation that fires it, so that both can be reached by name.
 */
#include "game/core/utility/OnLoadDataCompleteEvent.h"

#include "platform/scene/Type.h"

namespace hm {

HM_COMPONENT(OnLoadDataCompleteEvent);

void OnLoadDataCompleteEvent::Describe(Type<OnLoadDataCompleteEvent>& type) {
    type.Field("onLoadDataComplete", &OnLoadDataCompleteEvent::onLoadDataComplete)
        .Operation("OnLoadDataComplete", &OnLoadDataCompleteEvent::OnLoadDataComplete);
}

}  // namespace hm
