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

}  // namespace
}  // namespace hm
