/*
 * Collects the children of three parent objects into three shared lists of waypoints. The lists
 * exist from construction, so a behaviour tree may take one before OnStart, as GhostAI does in
 * OnCreate, and find it filled later.
 */
#include "game/enemies/AIManager.h"

#include "platform/scene/Type.h"
#include "platform/scene/World.h"

namespace hm {
namespace {

void AppendChildren(const SceneObject* parent, const SharedObjects& list) {
    // Adds to the list already handed out; a new list would leave its holders with the empty one.
    // Without a parent the list stays as it is.
    if (parent) list->insert(list->end(), parent->Children().begin(), parent->Children().end());
}

}  // namespace

HM_COMPONENT(AIManager);

void AIManager::Describe(Type<AIManager>& type) {
    type.Field("patrolWaypointsParent", &AIManager::patrolWaypointsParent)
        .Field("patrolProfessorWaypointsParent", &AIManager::patrolProfessorWaypointsParent)
        .Field("patrolRabbitWaypointsParent", &AIManager::patrolRabbitWaypointsParent);
}

AIManager* AIManager::Instance() {
    return Single<AIManager>();
}

void AIManager::OnStart() {
    AppendChildren(patrolWaypointsParent, patrolWaypointsList);
    AppendChildren(patrolProfessorWaypointsParent, patrolProfessorWaypointsList);
    AppendChildren(patrolRabbitWaypointsParent, patrolRabbitWaypointsList);
}

}  // namespace hm
