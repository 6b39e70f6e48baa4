#pragma once

#include <coroutine>
#include <cstdint>
#include <exception>
#include <utility>

#include "platform/core/Lifetime.h"

namespace hm {

struct RoutineRun;

/// Work spread over frames: a coroutine that awaits `Seconds`, `RealSeconds`, `NextFrame`, `EndOfFrame` or
/// another routine. It does nothing until it is started (`Component::Start`) or awaited.
///
/// Take parameters by value, and never make a capturing lambda a routine: references and captures are gone
/// after the first wait. The locals of a routine that was ended are destroyed later in the frame or in the
/// next, when its owner may be gone.
class [[nodiscard]] Routine {
public:
    struct promise_type;
    using Handle = std::coroutine_handle<promise_type>;

    struct ResumeCaller : std::suspend_always {
        std::coroutine_handle<> await_suspend(Handle ended) const noexcept { return ended.promise().caller; }
    };

    struct promise_type {
        promise_type() = default;
        Routine get_return_object() { return Routine(Handle::from_promise(*this)); }
        std::suspend_always initial_suspend() noexcept { return {}; }
        ResumeCaller final_suspend() noexcept { return {}; }
        void return_void() {}
        void unhandled_exception() { std::terminate(); }

        RoutineRun* run = nullptr;
        std::coroutine_handle<> caller = std::noop_coroutine();
    };

    Routine(Routine&& other) noexcept : handle(std::exchange(other.handle, {})) {}
    ~Routine() {
        if (handle) handle.destroy();
    }

    bool await_ready() const { return false; }
    std::coroutine_handle<> await_suspend(Handle caller) const {
        handle.promise().run = caller.promise().run;
        handle.promise().caller = caller;
        return handle;
    }
    void await_resume() const {}

private:
    friend struct RoutineRun;

    explicit Routine(Handle coroutine) : handle(coroutine) {}

    Handle handle;
};

/// What a routine waits for.
struct [[nodiscard]] RoutineWait : std::suspend_always {
    enum class Kind { GameTime, RealTime, EndOfFrame };

    void await_suspend(Routine::Handle waiting) const;

    Kind kind = Kind::GameTime;
    float seconds = 0;
};

/// Waits in game time. Even a wait of 0 resumes on a later frame.
inline RoutineWait Seconds(float seconds) {
    return {{}, RoutineWait::Kind::GameTime, seconds};
}

inline RoutineWait RealSeconds(float seconds) {
    return {{}, RoutineWait::Kind::RealTime, seconds};
}

/// Waits one frame, also while game time is held.
inline RoutineWait NextFrame() {
    return RealSeconds(0);
}

/// Waits until this frame has been drawn.
inline RoutineWait EndOfFrame() {
    return {{}, RoutineWait::Kind::EndOfFrame, 0};
}

/// A handle to a started routine. Dropping the handle leaves the routine running.
class RoutineHandle {
public:
    RoutineHandle() = default;
    explicit RoutineHandle(std::uint64_t runId) : id(runId) {}

    bool IsRunning() const;
    void Stop() const;

private:
    std::uint64_t id = 0;
};

/// Runs `routine` up to its first wait, and on from there for as long as `owner` lasts.
RoutineHandle StartRoutine(const Lifetime& owner, Routine routine);

}  // namespace hm
