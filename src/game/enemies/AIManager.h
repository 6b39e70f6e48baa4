#pragma once

#include "platform/behaviour/TreeVariables.h"
#include "platform/scene/Component.h"

namespace hm {

/// The creatures' waypoints. The lists are handed out empty and filled when the scene starts.
class AIManager final : public Component {
public:
    static void Describe(Type<AIManager>& type);

    /// Null in a scene without one.
    static AIManager* Instance();

    const SharedObjects& GetPatrolWaypoints() const { return patrolWaypointsList; }
    const SharedObjects& GetPatrolProfessorWaypointsList() const { return patrolProfessorWaypointsList; }
    const SharedObjects& GetPatrolRabbitWaypointsList() const { return patrolRabbitWaypointsList; }

    void OnStart() override;

private:
    Ref<SceneObject> patrolWaypointsParent;
    Ref<SceneObject> patrolProfessorWaypointsParent;
    Ref<SceneObject> patrolRabbitWaypointsParent;
    SharedObjects patrolWaypointsList = MakeSharedObjects();
    SharedObjects patrolProfessorWaypointsList = MakeSharedObjects();
    SharedObjects patrolRabbitWaypointsList = MakeSharedObjects();
};

}  // namespace hm
