#pragma once

#include "platform/scene/Component.h"

namespace hm {

/// Merges the scenery below its object into a few meshes when the scene starts.
class CombineOnStart final : public Component {
public:
    void OnStart() override;
};

}  // namespace hm
