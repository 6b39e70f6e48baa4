#pragma once

#include "platform/behaviour/Shared.h"
#include "platform/content/Variant.h"

namespace hm {

enum class TaskStatus { Failure, Success, Running };

/// A node of a behaviour tree. A subclass lists its settings in `static void Describe(Fields<T>&)` and
/// registers with `HM_VARIANT(Task, T)`. A condition is a task that never reports `Running`.
class Task : public Lifetime {
public:
    virtual ~Task() = default;

    void Awake(SceneObject& treeObject);
    /// Starts the task unless it is running, updates it, and ends it unless it goes on running.
    TaskStatus Tick();
    /// Ends the task if it is running.
    void Interrupt();

    /// Whether the task would begin now, ahead of a later one of its selector that is running.
    virtual bool WantsToInterrupt() { return false; }

protected:
    static TaskStatus SuccessIf(bool holds) { return holds ? TaskStatus::Success : TaskStatus::Failure; }

    /// The object that carries the tree.
    SceneObject& Object() const { return *object; }

    /// Once, before the tree's first tick.
    virtual void OnAwake() {}
    /// Each time the task begins to run.
    virtual void OnStart() {}
    /// In every tick while it runs, the first included.
    virtual TaskStatus OnUpdate() = 0;
    /// When it has finished or is interrupted.
    virtual void OnEnd() {}

private:
    SceneObject* object = nullptr;
    bool running = false;
};

using Tasks = std::vector<std::unique_ptr<Task>>;

}  // namespace hm
