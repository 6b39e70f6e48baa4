#pragma once

#include "game/ui/effects/StressReceiver.h"

namespace hm {

/// Knows every stress receiver that the scene had when it was created, inactive ones included.
class CameraShakeManager final : public Component {
public:
    static constexpr bool kGoesFirst = true;

    /// Null in a scene without one.
    static CameraShakeManager* Instance();

    /// Stresses the receivers within `range` metres of `source`, the nearer ones harder.
    void Shake(Vec3 source, float range, float mostStress) const;

    void OnCreate() override;

    std::vector<Ref<hm::StressReceiver>> StressReceiver;
};

}  // namespace hm
