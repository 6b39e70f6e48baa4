/*
 * Gives its behaviour tree the shared list of waypoints, which may still be empty at that time.
 */
#include "game/enemies/GhostAI.h"

#include "game/enemies/AIManager.h"
#include "platform/scene/Type.h"

namespace hm {

HM_COMPONENT(GhostAI);

void GhostAI::OnCreate() {
    // Without a manager the variable is not set.
    if (const AIManager* manager = AIManager::Instance())
        behaviorTree->Variables().Set("PatrolWaypoints", manager->GetPatrolWaypoints());
}

}  // namespace hm
