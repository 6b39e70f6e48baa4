/*
 * Looks up the agent once, then in each update sets its speed and leaves the steering to the
 * subclass.
 */
#include "platform/behaviour/MovementTask.h"

#include "platform/navigation/NavigationAgent.h"

namespace hm {

void MovementTask::Describe(Fields<MovementTask>& fields) {
    fields.Field("speed", &MovementTask::speed)
        .Field("arriveDistance", &MovementTask::arriveDistance, Positive);
}

void MovementTask::OnAwake() {
    ownAgent = Object().Get<NavigationAgent>();
}

TaskStatus MovementTask::OnUpdate() {
    if (!ownAgent) return TaskStatus::Failure;
    // Set anew each tick, since `speed` may be bound to a variable that changes.
    ownAgent->speed = speed.Get();
    return Steer(*ownAgent);
}

void MovementTask::OnEnd() {
    if (ownAgent) ownAgent->Stop();
}

}  // namespace hm
