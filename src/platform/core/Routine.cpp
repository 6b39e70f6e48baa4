/*
 * Runs coroutines one stretch at a time. `StartRoutine` wraps a routine in a `RoutineRun` and
 * resumes it up to its first wait; each wait records in the run which coroutine to resume, on
 * which clock and when. The runner resumes due runs in the `Routines` and `EndOfFrame` phases,
 * then destroys those that finished or lost their owner.
 */
#include "platform/core/Routine.h"

#include <algorithm>
#include <memory>
#include <vector>

#include "platform/core/Engine.h"
#include "platform/core/Time.h"

namespace hm {

/// A started routine with the chain of routines that it awaits.
struct RoutineRun {
    RoutineRun(std::uint64_t runId, Watch runOwner, Routine routine)
        : id(runId), owner(std::move(runOwner)), root(std::move(routine)), innermost(root.handle) {
        // The promise points back here, so a run must keep its address; the runner's lists hold
        // pointers for that reason.
        root.handle.promise().run = this;
    }

    bool IsRunning() const { return owner.IsAlive() && !root.handle.done(); }

    bool IsDue(bool atEndOfFrame) const {
        if (atEndOfFrame || wait == RoutineWait::Kind::EndOfFrame) {
            return atEndOfFrame && wait == RoutineWait::Kind::EndOfFrame;
        }
        // A wait of 0 begun in frame 10 still holds until the frame number is above 10.
        return Time::Frame() > waitingSinceFrame && Time::Reached(Now(), due);
    }

    double Now() const { return wait == RoutineWait::Kind::GameTime ? Time::Now() : Time::RealNow(); }

    std::uint64_t id;
    Watch owner;
    Routine root;
    std::coroutine_handle<> innermost;
    RoutineWait::Kind wait = RoutineWait::Kind::GameTime;
    double due = 0;
    std::int64_t waitingSinceFrame = 0;
};

namespace {

class RoutineRunner {
public:
    RoutineRunner() {
        Engine::Current().AddStep(Phase::Routines, [this] { ResumeDue(false); });
        Engine::Current().AddStep(Phase::EndOfFrame, [this] { ResumeDue(true); });
        // Moved out first, so that destructors of routine locals that look up a run find an empty
        // list.
        Engine::Current().AddStep(Phase::Shutdown, [this] { std::exchange(runs, {}); });
    }

    std::uint64_t Start(Watch owner, Routine routine) {
        // Ids start at 1, so a default `RoutineHandle`, with 0, matches no run.
        const std::uint64_t id = ++lastId;
        runs.push_back(std::make_unique<RoutineRun>(id, std::move(owner), std::move(routine)));
        runs.back()->innermost.resume();
        return id;
    }

    RoutineRun* Find(std::uint64_t id) const {
        const auto run = std::ranges::find_if(runs, [&](const auto& each) { return each->id == id; });
        return run == runs.end() ? nullptr : run->get();
    }

private:
    void ResumeDue(bool atEndOfFrame) {
        // Routines started during this loop land behind `count`; they have already run up to their
        // first wait.
        for (size_t i = 0, count = runs.size(); i < count; ++i) {
            RoutineRun& run = *runs[i];
            if (run.IsRunning() && run.IsDue(atEndOfFrame)) run.innermost.resume();
        }
        // Destroying a routine's locals may start or stop others, so the list is put right first.
        for (auto& run : runs) {
            if (!run->IsRunning()) ended.push_back(std::move(run));
        }
        std::erase(runs, nullptr);
        ended.clear();
    }

    std::vector<std::unique_ptr<RoutineRun>> runs;
    std::vector<std::unique_ptr<RoutineRun>> ended;
    std::uint64_t lastId = 0;
};

}  // namespace

void RoutineWait::await_suspend(Routine::Handle waiting) const {
    RoutineRun& run = *waiting.promise().run;
    // This may be an awaited routine deep in the chain, so it is resumed directly rather than the
    // root.
    run.innermost = waiting;
    run.wait = kind;
    // Needs `wait` set first, because `Now` picks its clock by it.
    run.due = run.Now() + seconds;
    run.waitingSinceFrame = Time::Frame();
}

bool RoutineHandle::IsRunning() const {
    const RoutineRun* run = Use<RoutineRunner>().Find(id);
    return run && run->IsRunning();
}

void RoutineHandle::Stop() const {
    // A routine may stop itself while it runs, so only its watch is dropped here and its frame is
    // destroyed by the runner's cleanup.
    if (RoutineRun* run = Use<RoutineRunner>().Find(id)) run->owner = {};
}

RoutineHandle StartRoutine(const Lifetime& owner, Routine routine) {
    return RoutineHandle(Use<RoutineRunner>().Start(owner.MakeWatch(), std::move(routine)));
}

}  // namespace hm
