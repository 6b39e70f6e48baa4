#pragma once

#include <cstdint>
#include <ctime>
#include <functional>
#include <vector>

#include "platform/core/Lifetime.h"

namespace hm {

/// Game time, which can be held still, and real time, which cannot. All figures are seconds.
class Time {
public:
    static constexpr float kPhysicsStep = 0.02f;
    /// A longer frame advances game time by only this much.
    static constexpr float kLongestFrame = 0.1f;

    /// Game time of this frame: `kPhysicsStep` inside a physics step, 0 while time is held.
    static float Delta();
    static float RealDelta();
    static double Now();
    static double RealNow();
    /// Game time at the end of the latest physics step.
    static double PhysicsNow();
    /// How far this frame lies between the latest physics step and the next, from 0 to 1.
    static float PhysicsBlend();
    static std::int64_t Frame();
    /// Whether `now` has reached `due`, forgiving the rounding in a sum of frames.
    static bool Reached(double now, double due) { return now >= due - 1e-5; }

    /// Stops game time until `holder` releases it or ends. Time runs only while nobody holds it, so one
    /// holder never undoes another's stop. Holding twice is the same as holding once.
    static void Hold(const Lifetime& holder);
    static void Release(const Lifetime& holder);
    static bool IsHeld();

    /// The device's local date and time. Without a wall clock it is noon plus the real time so far.
    static std::tm Local();
    static void SetWallClock(std::function<std::tm()> clock);

private:
    friend class Engine;

    void BeginFrame(float realSeconds);
    void AdvanceGameTime();
    bool BeginPhysicsStep();

    double now = 0;
    double realNow = 0;
    double physicsNow = 0;
    float delta = 0;
    float realDelta = 0;
    std::int64_t frame = 0;
    bool inPhysicsStep = false;
    std::vector<Watch> holders;
    std::function<std::tm()> wallClock;
};

}  // namespace hm
