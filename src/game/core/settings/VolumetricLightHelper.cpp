/*
 * Switches one light beam by the stored volumetric light setting, when the component is enabled
 * and at each OnChangeQuality while it stays so.
 */
#include "game/core/settings/VolumetricLightHelper.h"

#include "game/core/settings/QualityManager.h"
#include "platform/render/effects/LightBeam.h"
#include "platform/scene/Type.h"

namespace hm {

HM_COMPONENT(VolumetricLightHelper);

void VolumetricLightHelper::Describe(Type<VolumetricLightHelper>& type) {
    type.Field("volumetricLightBeam", &VolumetricLightHelper::volumetricLightBeam);
}

void VolumetricLightHelper::OnEnable() {
    QualityManager::OnChangeQuality.Subscribe(WhileEnabled(), [this] { Apply(); });
    // The subscription lasts only while enabled, so a change made in between would be missed
    // without this call.
    Apply();
}

void VolumetricLightHelper::Apply() {
    if (volumetricLightBeam) volumetricLightBeam->SetEnabled(QualityManager::StoredVolumetricLight());
}

}  // namespace hm
