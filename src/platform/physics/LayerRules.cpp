/*
 * Starts with all layers meeting and seen, then lets each `layerRule` asset take away from that,
 * so the order of the assets does not matter.
 */
#include "platform/physics/LayerRules.h"

#include "platform/content/Asset.h"

namespace hm {
namespace {

struct LayerRule final : Asset {
    static void Describe(Fields<LayerRule>& fields) {
        fields.Field("layers", &LayerRule::layers)
            .Field("meet", &LayerRule::meet)
            .Field("seen", &LayerRule::seen);
    }

    LayerMask layers;
    LayerMask meet = LayerMask::All();
    bool seen = true;
};

}  // namespace

HM_ASSET(LayerRule, "layerRule");

LayerRules::LayerRules() {
    meets.fill(LayerMask::All());
    for (const LayerRule* rule : AllAssets<LayerRule>()) {
        if (!rule->seen) seen.bits &= ~rule->layers.bits;
        for (int layer = 0; layer < kLayerCount; ++layer) {
            // Rules on the same layer intersect: one allowing layers 1 and 2 and another allowing
            // 2 and 3 leave only 2.
            if (rule->layers.Contains(layer)) meets[layer].bits &= rule->meet.bits;
        }
    }
}

}  // namespace hm
