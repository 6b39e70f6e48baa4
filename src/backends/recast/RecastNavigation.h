#pragma once

#include "platform/navigation/NavigationBackend.h"

namespace hm {

/// Bakes in square tiles, several at a time; the result does not depend on how many.
class RecastNavigation final : public NavigationBackend {
public:
    std::unique_ptr<NavigationMap> Bake(const TriangleList& world, std::span<const Bounds> doors,
                                        const Bounds& within, const WalkerShape& shape) const override;
};

}  // namespace hm
