#pragma once

#include "platform/scene/Component.h"

namespace hm {

/// While it is enabled, keys press no button and the back key does nothing. It belongs on a panel that covers
/// the touch controls and that the player cannot dismiss.
class KeyBlocker final : public Component {
public:
    void OnEnable() override;
    void OnDisable() override;
};

}  // namespace hm
