#include <algorithm>

#include "platform/behaviour/Task.h"

namespace hm {
namespace {

/// A task made of the tasks in its `do`, of which it has reached the one at `current`.
class Composite : public Task {
public:
    static void Describe(Fields<Composite>& fields) { fields.Field("do", &Composite::children); }

protected:
    void AwakeAll(Tasks& tasks) {
        std::erase(tasks, nullptr);
        for (const auto& task : tasks) task->Awake(Object());
    }

    /// Ticks the children in turn for as long as they report `goOn`.
    TaskStatus TickWhile(TaskStatus goOn) {
        for (; current < children.size(); ++current) {
            if (const TaskStatus status = children[current]->Tick(); status != goOn) return status;
        }
        return goOn;
    }

    void OnAwake() override { AwakeAll(children); }
    void OnStart() override { current = 0; }
    void OnEnd() override {
        for (const auto& child : children) child->Interrupt();
    }

    Tasks children;
    size_t current = 0;
};

/// Runs its children in turn, and fails with the first that fails.
class Sequence final : public Composite {
    TaskStatus OnUpdate() override { return TickWhile(TaskStatus::Success); }
};

/// A sequence that succeeds whatever its children report.
class Try final : public Composite {
    TaskStatus OnUpdate() override {
        return TickWhile(TaskStatus::Success) == TaskStatus::Running ? TaskStatus::Running
                                                                     : TaskStatus::Success;
    }
};

/// A sequence that reports failure for success and success for failure.
class Not final : public Composite {
    TaskStatus OnUpdate() override {
        const TaskStatus status = TickWhile(TaskStatus::Success);
        return status == TaskStatus::Running ? status : SuccessIf(status == TaskStatus::Failure);
    }
};

/// A sequence that begins again in the next tick, until a child fails.
class Repeat final : public Composite {
    TaskStatus OnUpdate() override {
        if (current == children.size()) current = 0;
        return TickWhile(TaskStatus::Success) == TaskStatus::Failure ? TaskStatus::Failure
                                                                     : TaskStatus::Running;
    }
};

/// Runs all its children in every tick, and ends as the first of them does.
class Parallel final : public Composite {
    TaskStatus OnUpdate() override {
        for (const auto& child : children) {
            if (const TaskStatus status = child->Tick(); status != TaskStatus::Running) return status;
        }
        return children.empty() ? TaskStatus::Success : TaskStatus::Running;
    }
};

/// Tries its children in turn until one does not fail. While one runs, an earlier `When` interrupts it as
/// soon as its conditions hold.
class Selector final : public Composite {
    TaskStatus OnUpdate() override {
        for (size_t earlier = 0; earlier < current; ++earlier) {
            if (!children[earlier]->WantsToInterrupt()) continue;
            children[current]->Interrupt();
            current = earlier;
        }
        return TickWhile(TaskStatus::Failure);
    }
};

/// A sequence that begins only if all conditions of `if` hold, and fails once one of `while` does not.
class When final : public Composite {
public:
    static void Describe(Fields<When>& fields) {
        fields.Base<Composite>().Field("if", &When::toBegin).Field("while", &When::toGoOn);
    }

    // The answer is kept for the start that follows, since asking may use up what a condition has heard.
    bool WantsToInterrupt() override { return admitted = AllHold(toBegin); }

private:
    static bool AllHold(const Tasks& conditions) {
        return std::ranges::all_of(conditions, [](const auto& condition) {
            const TaskStatus status = condition->Tick();
            condition->Interrupt();
            return status == TaskStatus::Success;
        });
    }

    void OnAwake() override {
        Composite::OnAwake();
        AwakeAll(toBegin);
        AwakeAll(toGoOn);
    }

    TaskStatus OnUpdate() override {
        admitted = admitted || AllHold(toBegin);
        return admitted && AllHold(toGoOn) ? TickWhile(TaskStatus::Success) : TaskStatus::Failure;
    }

    void OnEnd() override {
        Composite::OnEnd();
        admitted = false;
    }

    Tasks toBegin;
    Tasks toGoOn;
    bool admitted = false;
};

HM_VARIANT(Task, Sequence);
HM_VARIANT(Task, Try);
HM_VARIANT(Task, Not);
HM_VARIANT(Task, Repeat);
HM_VARIANT(Task, Parallel);
HM_VARIANT(Task, Selector);
HM_VARIANT(Task, When);

}  // namespace
}  // namespace hm
