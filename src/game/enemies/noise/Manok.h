#pragma once

#include "platform/scene/Component.h"

namespace hm {

/// The lure: a call that draws the snowmen to where it was blown.
class Manok final : public Component {
public:
    static inline Event<Vec3> onMagicAction;
};

}  // namespace hm
