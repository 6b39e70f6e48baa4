/*
 * Passes a shake on from a point to the stress receivers that were gathered at creation, weaker
 * the farther away they are.
 */
#include "game/ui/effects/CameraShakeManager.h"

#include "platform/scene/Type.h"
#include "platform/scene/World.h"

namespace hm {

HM_COMPONENT(CameraShakeManager);

CameraShakeManager* CameraShakeManager::Instance() {
    return Single<CameraShakeManager>();
}

void CameraShakeManager::Shake(Vec3 source, float range, float mostStress) const {
    for (hm::StressReceiver* receiver : StressReceiver) {
        if (!receiver) continue;
        const float shareOfRange = distance(source, receiver->Object().Position()) / range;
        // Falls with the square of the distance: at half the range 1 - 0.25 leaves 0.75 of
        // mostStress, and at the full range nothing.
        if (shareOfRange <= 1) receiver->InduceStress((1 - shareOfRange * shareOfRange) * mostStress);
    }
}

void CameraShakeManager::OnCreate() {
    // Receivers that join the scene after this search are not in the list.
    for (const SceneObject* root : Use<World>().Roots()) {
        for (auto* receiver : root->GetAllInChildren<hm::StressReceiver>())
            StressReceiver.emplace_back(receiver);
    }
}

}  // namespace hm
