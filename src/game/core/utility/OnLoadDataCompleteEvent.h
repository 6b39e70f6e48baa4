#pragma once

#include "platform/scene/Component.h"
#include "platform/scene/SceneEvent.h"

namespace hm {

/// Passes a call on to a scene event.
class OnLoadDataCompleteEvent final : public Component {
public:
    static void Describe(Type<OnLoadDataCompleteEvent>& type);

    void OnLoadDataComplete() { onLoadDataComplete.Fire(); }

private:
    SceneEvent onLoadDataComplete;
};

}  // namespace hm
