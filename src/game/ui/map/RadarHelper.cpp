#include "platform/radar/Radar.h"
#include "platform/scene/Type.h"

namespace hm {

/// Has the maps look for their objects anew: when it starts, and whenever a scene event asks.
class RadarHelper final : public Component {
public:
    static void Describe(Type<RadarHelper>& type) {
        type.Operation("RadarInstanceObjectCheck", &RadarHelper::RadarInstanceObjectCheck);
    }

    void RadarInstanceObjectCheck() const { Radar::Rescan(); }
    void OnStart() override { RadarInstanceObjectCheck(); }
};

HM_COMPONENT(RadarHelper);

}  // namespace hm
