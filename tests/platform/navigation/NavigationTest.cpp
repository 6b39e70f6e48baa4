#include "backends/bullet/BulletPhysics.h"
#include "backends/recast/RecastNavigation.h"
#include "platform/behaviour/BehaviourTree.h"
#include "platform/navigation/NavigationAgent.h"
#include "platform/navigation/NavigationArea.h"
#include "support/EngineTest.h"

namespace hm {
namespace {

/// A yard parted by a wall with one doorway at x = 8, and a closed pen.
class Navigation : public EngineTest {
protected:
    Navigation() {
        Provide(MakeBulletPhysics());
        Provide<NavigationBackend>(std::make_unique<RecastNavigation>());
        LoadScene(R"(
            tree Hunter:
              globals: {Prey: object, Low: false}
              variables: {Seen: false}
              root:
                When:
                  if: [See: {target: $Prey, distance: 10, angle: 90, crouching: $Low}]
                  do: [SetFlag: {name: $Seen}]
            scene Test:
              - {name: Area, NavigationArea: {reach: [25, 5, 25]}}
              - {position: [0, -0.5, 0], BoxCollider: {size: [50, 1, 50]}}
              - {position: [-8.8, 1.5, 0], BoxCollider: {size: [32.4, 3, 0.3]}}
              - {position: [16.8, 1.5, 0], BoxCollider: {size: [16.4, 3, 0.3]}}
              - {name: Door, layer: 8, position: [8, 1.5, 0], BoxCollider: {size: [1.2, 3, 0.1]}}
              - {position: [-15, 1.5, -15], BoxCollider: {size: [6, 3, 6]}}
              - {name: A, position: [0, 0, -4], NavigationAgent: {speed: 3}, BehaviourTree: {tree: Hunter}}
              - {name: B, position: [0, 0, 4], NavigationAgent: {speed: 3}}
        )");
        Step();
    }
};

TEST_F(Navigation, AgentsPassTheDoorwayAndEachOther) {
    auto& a = Get<NavigationAgent>("A");
    auto& b = Get<NavigationAgent>("B");
    EXPECT_EQ(a.CalculatePath({0, 0, 4}).status, PathStatus::Complete);
    a.SetDestination({0, 0, 4});
    RunFor(2);
    b.SetDestination({0, 0, -4});
    for (int frame = 0; frame < 900; ++frame) {
        Step();
        const Vec3 at = a.Object().Position();
        ASSERT_NEAR(at.y, 0, 0.01f);
        ASSERT_TRUE(std::abs(at.z) > 0.3f || std::abs(at.x - 8) < 0.6f) << "in the wall at x = " << at.x;
    }
    EXPECT_TRUE(a.IsWithin({0, 0, 4}, 0.3f) && a.HasEndedItsWay());
    EXPECT_TRUE(b.IsWithin({0, 0, -4}, 0.3f));
}

TEST_F(Navigation, AnUnreachableGoalEndsTheWayAndATeleportKeepsTheDestination) {
    auto& a = Get<NavigationAgent>("A");
    EXPECT_EQ(a.CalculatePath({-15, 3, -15}).status, PathStatus::Partial);
    EXPECT_EQ(a.CalculatePath({90, 0, 0}).status, PathStatus::Invalid);
    a.SetDestination({-15, 3, -15});
    Step(5);
    EXPECT_FALSE(a.HasEndedItsWay());
    a.Object().SetPosition({-20, 0, -8});
    RunFor(4);
    EXPECT_TRUE(a.HasEndedItsWay());
    EXPECT_LT(distance(a.Object().Position(), Vec3(-15, 0, -15)), 5);
}

TEST_F(Navigation, SightNeedsRangeAngleAndAClearLine) {
    SceneObject& prey = CreateObject("Prey");
    TreeGlobals().Set("Prey", Ref(prey));
    Object("A").SetPosition({0, 0, -8});
    const std::tuple<Vec3, bool, bool> cases[] = {
        {{0, 0, -1}, false, true}, {{0, 0, -1}, true, false},  {{0, 0, -4}, true, true},
        {{0, 0, 1}, false, false}, {{4, 0, -6}, false, false},
    };
    for (const auto& [place, crouching, seen] : cases) {
        TreeVariables& variables = Get<BehaviourTree>("A").Variables();
        variables.Set("Seen", false);
        TreeGlobals().Set("Low", crouching);
        prey.SetPosition(place);
        Step();
        EXPECT_EQ(variables.Get<bool>("Seen"), seen) << place.x << ' ' << place.z << ' ' << crouching;
    }
}

/// A square of pillars, whose surface is cut into a great many polygons, with a solid block in one corner,
/// and a crowd sent across it: a few of them to the block's top, which no way reaches, and the rest to the
/// far side.
class Crowd : public EngineTest {
protected:
    static constexpr int kSeekers = 10;
    static constexpr int kWalkers = 14;

    Crowd() {
        frameSeconds = 1.0f / 20;
        Provide(MakeBulletPhysics());
        Provide<NavigationBackend>(std::make_unique<RecastNavigation>());
        std::string scene = R"(
            scene Test:
              - {name: Area, NavigationArea: {reach: [50, 5, 50]}}
              - {position: [0, -0.5, 0], BoxCollider: {size: [100, 1, 100]}}
              - {position: [26, 1.5, 26], BoxCollider: {size: [8, 3, 8]}}
)";
        // Pillars at odd coordinates, so that lanes a metre wide run along the even ones.
        for (int x = -22; x < 22; ++x) {
            for (int z = -22; z < 22; ++z) {
                if (2 * x + 1 > 20 && 2 * z + 1 > 20) continue;
                scene += fmt::format(
                    "              - {{position: [{}, 1, {}], BoxCollider: {{size: [0.6, 2, 0.6]}}}}\n",
                    2 * x + 1, 2 * z + 1);
            }
        }
        for (int i = 0; i < kSeekers + kWalkers; ++i)
            scene += fmt::format(
                "              - {{name: A{}, position: [-30, 0, {}], NavigationAgent: {{speed: 3}}}}\n", i,
                2 * i - 24);
        LoadScene(scene);
        Step();
    }
};

/// Every walker is on its way within moments of being sent: none stands waiting for its turn to be shown a
/// way while others, whose goals cannot be reached, are searched for over and over.
TEST_F(Crowd, NoWalkerWaitsForItsWay) {
    std::vector<NavigationAgent*> agents;
    for (int i = 0; i < kSeekers + kWalkers; ++i)
        agents.push_back(&Get<NavigationAgent>(fmt::format("A{}", i)));
    const auto goalOf = [](int i) { return i < kSeekers ? Vec3(26, 3, 26) : Vec3(30, 0, 2.0f * i - 24); };
    for (int i = 0; i < kSeekers + kWalkers; ++i) agents[i]->SetDestination(goalOf(i));
    // A walker slows only near its way's end, so one that stands still for this long is waiting.
    constexpr float kLongestStop = 1;
    std::vector<float> stopped(agents.size(), 0);
    for (float spent = 0; spent < 30; spent += frameSeconds) {
        Step();
        for (int i = kSeekers; i < kSeekers + kWalkers; ++i) {
            const bool arrived = agents[i]->IsWithin(goalOf(i), 1);
            stopped[i] = !arrived && length(agents[i]->Velocity()) < 0.1f ? stopped[i] + frameSeconds : 0;
            ASSERT_LT(stopped[i], kLongestStop)
                << "A" << i << " at " << agents[i]->Object().Position().x << ", "
                << agents[i]->Object().Position().z << " after " << spent << " s";
        }
    }
    for (int i = kSeekers; i < kSeekers + kWalkers; ++i) EXPECT_TRUE(agents[i]->IsWithin(goalOf(i), 1)) << i;
}

/// The crowd has room for a few dozen walkers, and the agents beyond them wait where they stand, each
/// until another leaves the crowd.
TEST_F(EngineTest, AgentsBeyondTheCrowdsRoomWaitForAPlace) {
    Provide(MakeBulletPhysics());
    Provide<NavigationBackend>(std::make_unique<RecastNavigation>());
    constexpr int kAgents = 70;
    std::string scene = R"(
        scene Test:
          - {name: Area, NavigationArea: {reach: [50, 5, 50]}}
          - {position: [0, -0.5, 0], BoxCollider: {size: [100, 1, 100]}}
)";
    for (int i = 0; i < kAgents; ++i) {
        scene += fmt::format("          - {{name: A{}, position: [{}, 0, {}], NavigationAgent: {{}}}}\n", i,
                             2 * (i % 10) - 9, 2 * (i / 10) - 30);
    }
    LoadScene(scene);
    std::vector<NavigationAgent*> agents;
    for (int i = 0; i < kAgents; ++i) {
        agents.push_back(&Get<NavigationAgent>(fmt::format("A{}", i)));
        agents.back()->SetDestination(agents.back()->Object().Position() + Vec3(0, 0, 30));
    }
    const auto walking = [&] {
        std::vector<int> found;
        for (int i = 0; i < kAgents; ++i) {
            if (agents[i]->Object().IsActive() && agents[i]->Object().Position().z > 2 * (i / 10) - 29)
                found.push_back(i);
        }
        return found;
    };
    RunFor(1);
    const std::vector<int> first = walking();
    ASSERT_GT(first.size(), 30u);
    ASSERT_LT(first.size(), std::size_t(kAgents));
    for (int i = 0; i < 3; ++i) agents[first[i]]->Object().SetActive(false);
    RunFor(1.5f);
    EXPECT_EQ(walking().size(), first.size()) << "three have taken the places of the three that left";
}

}  // namespace
}  // namespace hm
