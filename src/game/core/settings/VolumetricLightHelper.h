#pragma once

#include "platform/core/Ref.h"
#include "platform/scene/Component.h"

namespace hm {

class LightBeam;

/// Shows a light beam only while the stored setting allows it.
class VolumetricLightHelper final : public Component {
public:
    static void Describe(Type<VolumetricLightHelper>& type);

    void OnEnable() override;

private:
    void Apply();

    Ref<LightBeam> volumetricLightBeam;
};

}  // namespace hm
