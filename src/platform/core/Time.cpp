/*
 * Runs a real clock and a game clock in one shared `Time`, which the static methods reach through
 * `Use`. `BeginFrame` stores the frame's real length, and `AdvanceGameTime` has to follow it, as
 * it caps that length and adds it to game time unless a live holder stops it. `BeginPhysicsStep`
 * then lets physics catch up with game time, one fixed step per call.
 */
#include "platform/core/Time.h"

#include <algorithm>

#include "platform/core/Engine.h"

namespace hm {

float Time::Delta() {
    const Time& time = Use<Time>();
    // Tested before the hold, so a hold taken during a step leaves that step its full length.
    if (time.inPhysicsStep) return kPhysicsStep;
    return IsHeld() ? 0 : time.delta;
}

float Time::RealDelta() {
    return Use<Time>().realDelta;
}

double Time::Now() {
    return Use<Time>().now;
}

double Time::RealNow() {
    return Use<Time>().realNow;
}

double Time::PhysicsNow() {
    return Use<Time>().physicsNow;
}

float Time::PhysicsBlend() {
    return std::clamp(static_cast<float>(Now() - PhysicsNow()) / kPhysicsStep, 0.0f, 1.0f);
}

std::int64_t Time::Frame() {
    return Use<Time>().frame;
}

void Time::Hold(const Lifetime& holder) {
    Release(holder);
    Use<Time>().holders.push_back(holder.MakeWatch());
}

void Time::Release(const Lifetime& holder) {
    std::erase_if(Use<Time>().holders,
                  [&](const Watch& watch) { return !watch.IsAlive() || watch.Watches(holder); });
}

bool Time::IsHeld() {
    return std::ranges::any_of(Use<Time>().holders, &Watch::IsAlive);
}

std::tm Time::Local() {
    const Time& time = Use<Time>();
    if (time.wallClock) return time.wallClock();
    constexpr std::time_t kNoon = 12 * 60 * 60;
    const std::time_t seconds = kNoon + static_cast<std::time_t>(time.realNow);
    std::tm local{};
    gmtime_r(&seconds, &local);
    return local;
}

void Time::SetWallClock(std::function<std::tm()> clock) {
    Use<Time>().wallClock = std::move(clock);
}

void Time::BeginFrame(float realSeconds) {
    ++frame;
    realDelta = realSeconds;
    realNow += realSeconds;
}

void Time::AdvanceGameTime() {
    delta = IsHeld() ? 0 : std::min(realDelta, kLongestFrame);
    now += delta;
}

bool Time::BeginPhysicsStep() {
    // With `physicsNow` at 0 and `now` at 0.05, two calls return true and the third false, leaving
    // a blend of 0.5. The false call also clears the flag, which puts `Delta` back to the frame's
    // figure.
    inPhysicsStep = Reached(now, physicsNow + kPhysicsStep) && !IsHeld();
    if (inPhysicsStep) physicsNow += kPhysicsStep;
    return inPhysicsStep;
}

}  // namespace hm
