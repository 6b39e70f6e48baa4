#pragma once

#include <array>

#include "platform/scene/Layer.h"

namespace hm {

/// Which layers meet and which are hidden from casts, as the `layerRule` assets say.
class LayerRules {
public:
    /// Reads the game data.
    LayerRules();

    bool Meet(int a, int b) const { return meets[a].Contains(b) && meets[b].Contains(a); }
    /// What a query sees unless it names its layers.
    LayerMask Seen() const { return seen; }

private:
    std::array<LayerMask, kLayerCount> meets;
    LayerMask seen = LayerMask::All();
};

}  // namespace hm
