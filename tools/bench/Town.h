#pragma once

#include <vector>

#include "app/Display.h"
#include "platform/core/Engine.h"
#include "platform/math/Math.h"
#include "platform/scene/SceneObject.h"

namespace hm::bench {

inline constexpr float kFrame = 1.0f / 60;
inline constexpr int kWidth = 1280, kHeight = 720;
/// A phone held sideways: the screen that the world must also be drawn on at full speed.
inline constexpr int kPhoneWidth = 2400, kPhoneHeight = 1080;

/// Seconds of this thread's time, and of all the process's threads (the driver's included).
double ThreadSeconds();
double ProcessSeconds();

/// What one piece of work took on the wall clock, on this thread and in all threads together.
struct Cost {
    double wall = 0, thread = 0, process = 0;
};
Cost Measured(const std::function<void()>& work);

void RunFor(Engine& engine, float seconds);
/// Draws `engine`'s frames at the screen's size for that long, as the game's loop does.
void ShowFor(Engine& engine, Display& display, float seconds);
/// Runs frames until no save pass and no hold is left, as the prescribed waits end; `frame`, when given, runs
/// each of them in place of the bare simulation.
void Settle(Engine& engine, const std::function<void()>& frame = {});

/// The current body of the player.
SceneObject& Body();
/// Stands the player at x, z, facing `yaw` degrees from the north.
void PlaceBody(float x, float z, float yaw);

/// Snowmen that hunt the player from the start, standing in an arc of `spread` degrees in front of it between
/// `near` and `far` metres, facing it.
std::vector<SceneObject*> SpawnHunters(int count, float near, float far, float spread);
void DestroyAll(std::vector<SceneObject*>& objects);

}  // namespace hm::bench
