#pragma once

#include "platform/scene/Component.h"

namespace hm {

/// Removes the placeholders that the scene put below its object.
class DestroyChildrenOnStart final : public Component {
public:
    void OnCreate() override;
};

}  // namespace hm
