/*
 * Holds the delayed calls of all three timelines in one list and makes those that are due. `Delay`
 * turns seconds into a due time on the chosen clock. Physics calls are served in `PhysicsCalls`,
 * once per physics step; `DelayedCalls` serves game time and then real time. Cancelling drops the
 * owner's watch, and the entry is removed by a pass.
 */
#include "platform/core/Scheduler.h"

#include <algorithm>
#include <vector>

#include "platform/core/Engine.h"
#include "platform/core/Time.h"

namespace hm {
namespace {

double NowOn(Timeline timeline) {
    switch (timeline) {
        case Timeline::Real: return Time::RealNow();
        case Timeline::Physics: return Time::PhysicsNow();
        default: return Time::Now();
    }
}

class Scheduler {
public:
    struct Call {
        std::uint64_t id;
        Timeline timeline;
        double due;
        Watch owner;
        std::function<void()> function;
    };

    Scheduler() {
        Engine::Current().AddStep(Phase::PhysicsCalls, [this] { RunDue(Timeline::Physics); });
        Engine::Current().AddStep(Phase::DelayedCalls, [this] {
            RunDue(Timeline::Game);
            RunDue(Timeline::Real);
        });
    }

    std::uint64_t Add(Timeline timeline, double due, Watch owner, std::function<void()> function) {
        // Goes behind entries with an equal due time, so that calls due together on one timeline
        // keep the order in which they were scheduled.
        calls.insert(std::ranges::upper_bound(calls, due, {}, &Call::due),
                     {++lastId, timeline, due, std::move(owner), std::move(function)});
        return lastId;
    }

    Call* Find(std::uint64_t id) {
        const auto call = std::ranges::find(calls, id, &Call::id);
        return call == calls.end() ? nullptr : &*call;
    }

private:
    void RunDue(Timeline timeline) {
        const double now = NowOn(timeline);
        // Calls scheduled from here on wait for the next pass, so a call that renews itself cannot hang it.
        const std::uint64_t newest = lastId;
        while (true) {
            // Searched afresh each time, since the last call may have changed the list. Due times
            // of different clocks are mixed in it, hence the test of the timeline.
            const auto due = std::ranges::find_if(calls, [&](const Call& call) {
                return call.timeline == timeline && call.id <= newest && Time::Reached(now, call.due);
            });
            if (due == calls.end()) break;
            // Taken out before it runs, because the function may add calls and move the list's
            // storage; its own handle is no longer pending by then.
            const Call call = std::move(*due);
            calls.erase(due);
            if (call.owner.IsAlive()) call.function();
        }
        // Covers every timeline, so a cancelled call does not stay until its due time.
        std::erase_if(calls, [](const Call& call) { return !call.owner.IsAlive(); });
    }

    std::vector<Call> calls;  ///< Sorted by due time.
    std::uint64_t lastId = 0;
};

}  // namespace

bool DelayedCall::IsPending() const {
    const auto* call = Use<Scheduler>().Find(id);
    return call && call->owner.IsAlive();
}

void DelayedCall::Cancel() const {
    if (auto* call = Use<Scheduler>().Find(id)) call->owner = {};
}

DelayedCall Delay(const Lifetime& owner, float seconds, std::function<void()> call, Timeline timeline) {
    return DelayedCall(
        Use<Scheduler>().Add(timeline, NowOn(timeline) + seconds, owner.MakeWatch(), std::move(call)));
}

}  // namespace hm
