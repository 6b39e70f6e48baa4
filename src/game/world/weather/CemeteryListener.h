#pragma once

#include "platform/scene/Component.h"
#include "platform/scene/SceneEvent.h"

namespace hm {

/// Fires scene events when the player enters and leaves the cemetery.
class CemeteryListener final : public Component {
public:
    static void Describe(Type<CemeteryListener>& type);

    void OnEnable() override;

private:
    SceneEvent OnCemeteryEnterEvent;
    SceneEvent OnCemeteryExitEvent;
};

}  // namespace hm
