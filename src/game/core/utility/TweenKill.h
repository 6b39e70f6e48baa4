#pragma once

#include "platform/scene/Component.h"

namespace hm {

/// Stops every tween of the game where it is when its object is destroyed.
class TweenKill final : public Component {
public:
    void OnDestroy() override;
};

}  // namespace hm
