/*
 * Pairs each `OnStart` with one `OnEnd` through the `running` flag.
 */
#include "platform/behaviour/Task.h"

namespace hm {

void Task::Awake(SceneObject& treeObject) {
    object = &treeObject;
    OnAwake();
}

TaskStatus Task::Tick() {
    if (!std::exchange(running, true)) OnStart();
    const TaskStatus status = OnUpdate();
    // A finished task ends just as an interrupted one does, so the next tick starts it afresh.
    if (status != TaskStatus::Running) Interrupt();
    return status;
}

void Task::Interrupt() {
    if (std::exchange(running, false)) OnEnd();
}

}  // namespace hm
