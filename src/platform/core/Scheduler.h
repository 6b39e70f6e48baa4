#pragma once

#include <cstdint>
#include <functional>

#include "platform/core/Lifetime.h"

namespace hm {

/// The clock that a delay is measured on.
enum class Timeline {
    Game,     ///< Game time; the call comes after the frame's routines.
    Real,     ///< Real time, likewise.
    Physics,  ///< Game time in physics steps; the call comes at the end of a step.
};

/// A handle to a delayed call. Dropping the handle leaves the call scheduled.
class DelayedCall {
public:
    DelayedCall() = default;
    explicit DelayedCall(std::uint64_t callId) : id(callId) {}

    bool IsPending() const;
    void Cancel() const;

private:
    std::uint64_t id = 0;
};

/// Calls `call` after `seconds`, unless `owner` has ended by then; deactivating an object does not cancel
/// it. Calls that fall due together run in the order of their times. None runs before `Delay` returns.
DelayedCall Delay(const Lifetime& owner, float seconds, std::function<void()> call,
                  Timeline timeline = Timeline::Game);

}  // namespace hm
