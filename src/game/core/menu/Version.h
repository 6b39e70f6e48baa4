#pragma once

#include "platform/scene/Component.h"

namespace hm {

/// Writes the game's version into the text on its object.
class Version final : public Component {
public:
    void OnCreate() override;
};

}  // namespace hm
