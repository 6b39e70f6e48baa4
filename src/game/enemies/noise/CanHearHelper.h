#pragma once

#include "platform/scene/Component.h"

namespace hm {

/// Makes the player's shots heard.
class CanHearHelper final : public Component {
public:
    /// With a marker at the gun, which lasts ten seconds.
    static inline Event<SceneObject&> OnShootableItemUse;
};

}  // namespace hm
