#include <map>

#include "game/core/GameOver.h"
#include "game/enemies/Ghosts.h"
#include "platform/behaviour/BehaviourTree.h"
#include "platform/character/health/Health.h"
#include "platform/character/locomotion/CharacterLocomotion.h"
#include "platform/navigation/NavigationAgent.h"
#include "platform/physics/Collider.h"
#include "platform/physics/Physics.h"
#include "platform/scene/Template.h"
#include "support/GameTest.h"

namespace hm {
namespace {

constexpr LayerMask kSolid{1u << 0 | 1u << 1 | 1u << 2 | 1u << 3};  // Default, Snow, Hidden and Church.
constexpr float kSampleSeconds = 1;
constexpr int kSamplesPerWindow = 120;
constexpr float kLeastWander = 1;  ///< Metres that a free creature covers in every window.

/// Where the player goes to be hunted, one place after another.
constexpr Vec3 kHaunts[] = {{5, 0, -50}, {0, 0, 40}, {-54, 0, 45}, {-60, 0, -20}, {30, 0, -30}, {56, 0, 60}};

/// The shipped game for half an hour: the snowmen hunt a player who goes from place to place and wakes at the
/// fire after each death, the ghosts roam, the rabbits graze, and a box creature comes now and then.
class Soak : public GameTest {
protected:
    struct Track {
        std::vector<Vec3> samples;
        std::vector<std::string> faults;
    };

    void Check(SceneObject& creature, Track& track) {
        const Health* health = creature.Get<Health>();
        if (creature.Tag() == "DeathEnemy" || (health && !health->IsAlive())) {
            track.samples.clear();
            return;
        }
        const Vec3 feet = creature.Position();
        const auto fault = [&](std::string_view what) {
            if (track.faults.size() < 3)
                track.faults.push_back(
                    fmt::format("{} at {:.1f} {:.1f} {:.1f}", what, feet.x, feet.y, feet.z));
        };
        const PhysicsQuery solid{.layers = kSolid, .except = &Object("Human")};
        const auto ground = Use<Physics>().Raycast(feet + kUp * 0.5f, -kUp, 1, solid);
        if (!ground || std::abs(ground->point.y - feet.y) > 0.3f) fault("off the ground");
        std::vector<Touch> touches;
        Use<Physics>().Overlap({.kind = CollisionShape::Kind::Capsule, .radius = 0.15f, .halfLength = 0.2f},
                               {feet + kUp * 0.75f}, solid, touches);
        if (!touches.empty()) fault("inside " + touches.front().collider->Object().Name());

        const TreeVariables& variables = creature.Get<BehaviourTree>()->Variables();
        if (variables.Get<bool>("Posted") && !variables.Get<bool>("Roused")) return;
        track.samples.push_back(feet);
        if (static_cast<int>(track.samples.size()) < kSamplesPerWindow) return;
        float wander = 0;
        for (const Vec3 place : track.samples)
            wander = std::max(wander, distance(place, track.samples.front()));
        if (wander < kLeastWander) fault("stuck");
        track.samples.erase(track.samples.begin());
    }
};

TEST_F(Soak, InHalfAnHourNoCreatureIsStuckInsideAWallOrOffTheGround) {
    Enter();
    Get<Ghosts>("Game over").GhostsEnable();
    std::map<std::string, Track> tracks;
    for (int second = 0; second < 30 * 60; ++second) {
        if (second % 180 == 0) {
            const Vec3 haunt = kHaunts[second / 180 % std::size(kHaunts)];
            Get<CharacterLocomotion>("Human").SetPosition(haunt);
            Template::Find("Box creature").Instantiate(haunt + Vec3(6, 0, 0), kNoRotation);
        }
        if (!Get<Health>("Human").IsAlive()) {
            RunFor(3);
            Get<GameOver>("Game over").GameOverCancel();
            Get<Ghosts>("Game over").GhostsEnable();
        }
        RunFor(kSampleSeconds);
        for (NavigationAgent* agent : FindAll<NavigationAgent>()) {
            // Held still: a ghost that rises out of the ground, a snowman that sinks into it.
            SceneObject& creature = agent->Object();
            if (creature.IsActive() && agent->canMove && creature.Get<BehaviourTree>())
                Check(creature, tracks[creature.Name()]);
        }
    }
    for (const auto& [name, track] : tracks) EXPECT_THAT(track.faults, testing::IsEmpty()) << name;
    EXPECT_GT(tracks.size(), 20u);
}

}  // namespace
}  // namespace hm
