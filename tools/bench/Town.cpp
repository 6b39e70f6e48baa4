/*
 * Drives the game scene for the measurements: it reads the CPU clocks, advances the engine by
 * fixed frames, and places the player and the snowmen that hunt it. Placing and spawning both
 * start from the current player, so a game scene must be loaded and running first.
 */
#include "bench/Town.h"

#include <ctime>
#include <stdexcept>

#include "bench/Figures.h"
#include "game/Save/SaveManager.h"
#include "game/core/GlobalCache.h"
#include "platform/behaviour/BehaviourTree.h"
#include "platform/character/locomotion/CharacterLocomotion.h"
#include "platform/core/Time.h"
#include "platform/render/Renderer.h"
#include "platform/scene/Template.h"
#include "platform/scene/World.h"
#include "platform/widgets/Widgets.h"

namespace hm::bench {
namespace {

double Seconds(clockid_t clock) {
    timespec now{};
    clock_gettime(clock, &now);
    return double(now.tv_sec) + double(now.tv_nsec) * 1e-9;
}

}  // namespace

double ThreadSeconds() {
    return Seconds(CLOCK_THREAD_CPUTIME_ID);
}

double ProcessSeconds() {
    return Seconds(CLOCK_PROCESS_CPUTIME_ID);
}

Cost Measured(const std::function<void()>& work) {
    const double thread = ThreadSeconds(), process = ProcessSeconds();
    // The wall clock is read innermost, so the two CPU figures also take in the small cost of
    // reading the clocks.
    const double wall = Timed(work);
    return {wall, ThreadSeconds() - thread, ProcessSeconds() - process};
}

void RunFor(Engine& engine, float seconds) {
    // Rounds to whole frames, since plain truncation could lose one when the division falls just
    // short: 0.1 s is 6 frames, and under half a frame runs none.
    for (int frame = int(std::lround(seconds / kFrame)); frame > 0; --frame) engine.RunFrame(kFrame);
}

void ShowFor(Engine& engine, Display& display, float seconds) {
    for (int frame = int(std::lround(seconds / kFrame)); frame > 0; --frame) {
        display.RunFrame(engine, kFrame);
        // An offscreen window's swap waits for nothing, and the driver would queue frames without end.
        display.window.Device().Finish();
    }
}

void Settle(Engine& engine, const std::function<void()>& frame) {
    // The cap of 2,000 frames, about 33 game seconds, ends the wait even if a hold never lifts;
    // the caller is not told which way it ended.
    for (int i = 0; i < 2000 && (SaveManager::Instance()->IsBusy() || Time::IsHeld()); ++i)
        frame ? frame() : engine.RunFrame(kFrame);
}

SceneObject& Body() {
    SceneObject* body = GlobalCache::Instance() ? GlobalCache::Instance()->CurrentCharacter() : nullptr;
    // Throws instead of returning null, so callers use the result unchecked.
    if (!body) throw std::runtime_error("The game scene has no player.");
    return *body;
}

void PlaceBody(float x, float z, float yaw) {
    auto* locomotion = Body().Get<CharacterLocomotion>();
    locomotion->SetPositionAndRotation({x, 0.2f, z}, FromEuler({0, yaw, 0}));
}

std::vector<SceneObject*> SpawnHunters(int count, float near, float far, float spread) {
    const Template snowman = Template::Find("Snowman");
    if (!snowman) throw std::runtime_error("The game data has no snowman.");
    const SceneObject& body = Body();
    const Vec3 center = body.Position();
    // Yaw is measured from +z towards +x, which is why x comes first here and the sine gives x
    // below.
    const float facing = degrees(std::atan2(body.Forward().x, body.Forward().z));
    std::vector<SceneObject*> hunters;
    // Rows of a golden-angle spiral fill the arc evenly whatever the count.
    for (int i = 0; i < count; ++i) {
        // The half step keeps everyone strictly between the bounds: 100 hunters from 6 to 16 stand
        // at 6.05 up to 15.95.
        const float share = (float(i) + 0.5f) / float(count);
        // With a spread of 60, hunter 0 stands 30 degrees to one side of the facing and hunter 1
        // about 7 to the other.
        const float along = std::fmod(float(i) * 0.618034f, 1.0f);
        const float yaw = facing + (along - 0.5f) * spread;
        const float reach = near + (far - near) * share;
        const Vec3 place = center + Vec3(std::sin(radians(yaw)), 0, std::cos(radians(yaw))) * reach;
        SceneObject* hunter = snowman.Instantiate({place.x, 0, place.z}, FromEuler({0, yaw + 180, 0}));
        hunter->Get<BehaviourTree>()->Variables().Set("Roused", true);
        hunters.push_back(hunter);
    }
    return hunters;
}

void DestroyAll(std::vector<SceneObject*>& objects) {
    for (SceneObject* object : objects) Destroy(*object);
    // Empties the caller's list too, so that it keeps no pointers to destroyed objects.
    objects.clear();
}

}  // namespace hm::bench
