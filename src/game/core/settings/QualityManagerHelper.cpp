/*
 * Brings the scene's light, clouds and cloth in line with the stored graphics settings, once at
 * the start and again on each OnChangeQuality while the component is enabled. The event carries no
 * values, so Apply reads the settings afresh from QualityManager.
 */
#include "game/core/settings/QualityManagerHelper.h"

#include "game/core/settings/QualityManager.h"
#include "platform/render/Light.h"
#include "platform/render/effects/Cloth.h"
#include "platform/scene/Type.h"

namespace hm {
namespace {

constexpr int kLowLevel = 0, kMediumLevel = 1;

}  // namespace

HM_COMPONENT(QualityManagerHelper);

void QualityManagerHelper::Describe(Type<QualityManagerHelper>& type) {
    type.Field("directionalLight", &QualityManagerHelper::directionalLight)
        .Field("clouds", &QualityManagerHelper::clouds)
        .Field("cloth", &QualityManagerHelper::cloth);
}

void QualityManagerHelper::OnEnable() {
    QualityManager::OnChangeQuality.Subscribe(WhileEnabled(), [this] { Apply(); });
}

void QualityManagerHelper::Apply() {
    if (directionalLight) {
        directionalLight->shadows =
            QualityManager::StoredShadows() ? Light::Shadows::Hard : Light::Shadows::None;
    }
    const std::optional<int> level = QualityManager::StoredLevel();
    // An empty optional equals neither number, so with no stored level, as at a level other than 0
    // and 1, the clouds and the cloth keep the state they have.
    if (level != kLowLevel && level != kMediumLevel) return;
    if (clouds) clouds->SetActive(level == kMediumLevel);
    for (Cloth* sheet : cloth) {
        if (sheet) sheet->SetEnabled(level == kMediumLevel);
    }
}

}  // namespace hm
