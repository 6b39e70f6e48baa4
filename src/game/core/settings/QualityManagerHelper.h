#pragma once

#include <vector>

#include "platform/core/Ref.h"
#include "platform/scene/Component.h"

namespace hm {

class Cloth;
class Light;

/// Applies the stored graphics settings to the sun's shadows, the clouds and the cloth of its scene.
class QualityManagerHelper final : public Component {
public:
    static void Describe(Type<QualityManagerHelper>& type);

    void OnEnable() override;
    void OnStart() override { Apply(); }

private:
    void Apply();

    Ref<Light> directionalLight;
    Ref<SceneObject> clouds;
    std::vector<Ref<Cloth>> cloth;
};

}  // namespace hm
