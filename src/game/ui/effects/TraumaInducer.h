#pragma once

#include "platform/scene/Component.h"

namespace hm {

/// Each time it is enabled, shakes the receivers within its range, the nearer ones harder.
class TraumaInducer final : public Component {
public:
    static void Describe(Type<TraumaInducer>& type);

    void PlayParticles();

    void OnEnable() override;

private:
    float MaximumStress = 0.6f;
    float Range = 45;  ///< Metres.
};

}  // namespace hm
