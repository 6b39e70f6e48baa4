#pragma once

#include "platform/scene/Component.h"

namespace hm {

/// While it is enabled, the mouse is a pointer and does not look around. It belongs on every panel that
/// opens during play.
class FreeMouse final : public Component {
public:
    void OnEnable() override;
    void OnDisable() override;
};

}  // namespace hm
