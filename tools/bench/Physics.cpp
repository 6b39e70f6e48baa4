/*
 * Times the physics on a field strewn with crates, huts and small items: first building it, then
 * stepping it at rest, then stepping it with one walker moving. The three figures share one engine
 * and scene, so their order matters, each starting from what the last one left.
 */
#include "platform/physics/Physics.h"

#include "backends/bullet/BulletPhysics.h"
#include "backends/yaml/YamlData.h"
#include "bench/Figures.h"
#include "platform/character/locomotion/CharacterLocomotion.h"
#include "platform/core/Random.h"
#include "platform/core/Time.h"
#include "platform/scene/Template.h"
#include "platform/scene/World.h"

namespace hm::bench {
namespace {

constexpr int kColliders = 5'000;
constexpr int kFrames = 2'000;
constexpr double kMicroseconds = 1e6;
constexpr const char* kData = R"(
template Ground: {MeshCollider: {model: {heightField: {size: [200, 200], cell: 1, bumps: 0.5}}}}
template Crate: {BoxCollider: {size: [1, 2, 0.3]}}
template Hut: {MeshCollider: {model: {wall: [3, 3, 0.25], openings: [[0, 0, 1, 2]]}}}
template Item: {RigidBody: {}, BoxCollider: {size: 0.2}}
template Walker:
  RigidBody: {kinematic: true, stopsBodies: false}
  CapsuleCollider: {center: [0, 0.9, 0], radius: 0.3, height: 1.8}
  CharacterLocomotion: {}
)";

void Scatter(std::string_view name, int count, float height) {
    for (int i = 0; i < count; ++i) {
        Template::Find(name).Instantiate(Random::Range(Vec3(-95, height, -95), Vec3(95, height, 95)),
                                         FromEuler({0, Random::Range(0.0f, 360.0f), 0}));
    }
}

}  // namespace

void MeasurePhysics() {
    Engine engine;
    Provide(MakeBulletPhysics());
    Use<Library>().Add(ParseYaml(kData, "bench.yaml", Use<Library>().problems));
    // A frame lasts exactly one physics step, so that time per frame can be read as time per step.
    const auto frame = [&] { engine.RunFrame(Time::kPhysicsStep); };
    // Gives the mean over all frames, with the cost of `before` included: 0.5 s for 2,000 frames
    // is 250 microseconds.
    const auto microsecondsOfAFrame = [&](const std::function<void()>& before) {
        return Timed([&] {
                   for (int i = 0; i < kFrames; ++i) {
                       before();
                       frame();
                   }
               }) /
               kFrames * kMicroseconds;
    };

    // The first frame belongs to the load figure, so work put off until then is counted too.
    Report("colliders_load_seconds", Timed([&] {
               Template::Find("Ground").Instantiate();
               Scatter("Crate", kColliders * 4 / 5, 1);
               Scatter("Hut", kColliders / 5, 0);
               Scatter("Item", 50, 4);
               frame();
           }));
    // This run's result is dropped: it gives the items, which start at height 4, time to fall and
    // settle before the resting figure is taken.
    microsecondsOfAFrame([] {});
    Report("resting_step_microseconds", microsecondsOfAFrame([] {}));

    auto& walker = *Template::Find("Walker").Instantiate({0, 4, 0}, kNoRotation)->Get<CharacterLocomotion>();
    walker.SetMoveInput({0, 1});
    Report("walking_step_microseconds", microsecondsOfAFrame([&] { walker.TurnLook({0.3f, 0}); }));
}

}  // namespace hm::bench
