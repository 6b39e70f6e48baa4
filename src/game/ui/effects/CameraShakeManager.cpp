#include "game/ui/effects/CameraShakeManager.h"

#include "platform/scene/Type.h"
#include "platform/scene/World.h"

namespace hm {

HM_COMPONENT(CameraShakeManager);

CameraShakeManager* CameraShakeManager::Instance() {
    return Single<CameraShakeManager>();
}

void CameraShakeManager::OnCreate() {
    for (const SceneObject* root : Use<World>().Roots()) {
        for (auto* receiver : root->GetAllInChildren<hm::StressReceiver>())
            StressReceiver.emplace_back(receiver);
    }
}

}  // namespace hm
