#pragma once

#include "platform/scene/Component.h"

namespace hm {

/// The place from which positional sounds are heard. Of several, the one enabled last counts.
class AudioListener final : public Component {
public:
    void OnEnable() override;
    void OnDisable() override;
};

}  // namespace hm
