#pragma once

#include "platform/scene/Component.h"

namespace hm {

/// Names a lent spawn point, so that a load can find it again.
class GeneratorSpawnPositionsHelper final : public Component {
public:
    std::string GeneratorSpawnPositionsUniqueKey;
};

}  // namespace hm
