/*
 * Walks a character's body through small scenes written as YAML text and checks where its feet,
 * camera and states end up. LoadBody builds the scene, then Walk, Press, SetKey and RunFor play
 * the input, and the assertions read the result afterwards or frame by frame. The LocomotionTest
 * cases run at four frame rates, so each limit has to hold for long and short frames alike.
 * Position, held keys and states carry over within a test, so the order of its steps matters.
 */
#include "platform/character/CharacterEvents.h"
#include "platform/character/StateBehaviour.h"
#include "platform/character/abilities/RotateTowardsAbility.h"
#include "platform/core/Random.h"
#include "platform/tween/PoseTweens.h"
#include "support/CharacterTest.h"

namespace hm {
namespace {

constexpr float kWalkingSpeed = 3.6f;

class LocomotionTest : public CharacterTest, public testing::WithParamInterface<int> {
protected:
    // Lengths of time in these tests are given in seconds or as multiples of GetParam(): a fixed 5
    // frames would last 0.25 s at 20 frames a second but only 0.035 s at 144.
    LocomotionTest() { frameSeconds = 1.0f / static_cast<float>(GetParam()); }
};

INSTANTIATE_TEST_SUITE_P(FrameRates, LocomotionTest, testing::Values(20, 30, 60, 144));

TEST_P(LocomotionTest, TheViewAdvancesEvenlyOverSeamsAndAlongAWallOfManyPieces) {
    LoadBody(R"(
        - name: Planks
          MeshCollider: {model: {box: [4, 0.1, 0.28], at: [0, -0.04, 0], repeat: {count: 80, step: [0, 0, 0.3]}}}
        - name: Wall
          MeshCollider: {model: {box: [0.2, 3, 1], on: [0.5, 0, 0], repeat: {count: 12, step: [0, 0, 1]}}}
        - {template: Box, position: [0.5, 1.5, 13], with: {size: [0.2, 3, 3]}}
        - {template: Box, position: [0.5, 1.5, 19.5], with: {size: [0.2, 3, 10]}}
    )");
    Walk(30, 1);
    SetKey("W", true);
    // The wall takes away the sideways part of the walk and leaves the part along z: 3.6 * cos 30°
    // = 3.12 a second, or 0.052 a frame at 60 frames a second.
    const float stride = kWalkingSpeed * std::cos(radians(30.0f)) * frameSeconds;
    // Five seconds cover about 15.6, enough to pass from the twelve wall pieces to the first box
    // at z = 11.5 and on to the second at 14.5.
    for (int frame = 0; frame < 5 * GetParam(); ++frame) {
        const Vec3 before = Object("Camera").Position();
        Step();
        const Vec3 moved = Object("Camera").Position() - before;
        ASSERT_NEAR(moved.z, stride, stride * 0.03f) << before.z;
        ASSERT_NEAR(moved.x, 0, 0.002f) << before.z;
        ASSERT_NEAR(moved.y, 0, 0.002f) << before.z;
    }
}

TEST_P(LocomotionTest, ADoorFrameAndItsThresholdDoNotCatch) {
    LoadBody(R"(
        - {name: Wall, position: [0, 0, 3], MeshCollider: {model: {wall: [10, 3, 0.25], openings: [[0, 0, 0.9, 2.1]]}}}
        - {template: Box, position: [0, 0.05, 3], with: {size: [0.9, 0.1, 0.3]}}
    )");
    // Half of the 0.9 wide opening is 0.45, so the last offset leaves 0.07 between the body's
    // centre and the frame's side.
    for (const float offset : {0.0f, 0.2f, -0.3f, 0.38f}) {
        Body().SetPosition({offset, 0, 0});
        Walk(0, 1.6f);
        EXPECT_GT(Feet().z, 4) << offset;
    }
}

TEST_P(LocomotionTest, ItClimbsStairsAndGentleSlopesButNeitherTablesNorCliffs) {
    LoadBody(R"(
        - name: Stairs
          MeshCollider: {model: {box: [2, 0.2, 6], on: [0, 0, 4], repeat: {count: 10, step: [0, 0.2, 0.28]}}}
        - {template: Box, position: [10, 0, 2], rotation: [-35, 0, 0], with: {size: [2, 0.01, 30]}}
        - {template: Box, position: [20, 0.25, 3], with: {size: [2, 0.5, 2]}}
        - {name: Cliff, position: [30, 0, 2], rotation: [-58, 0, 0], MeshCollider: {model: {box: [60, 0.01, 30], at: [25, 0, 0]}}}
    )");
    // Ten steps of 0.2 end at a height of 2, hence the narrow first range. The slope's is wide:
    // 1.9 s at 3.6 reach 6.84, of which 4.84 lie beyond z = 2, and that gives a height of 2.8 if
    // the speed holds along the surface or 3.4 if it holds along the ground.
    const struct {
        float x, yaw, low, high;
    } cases[] = {{0, 0, 1.99f, 2.01f},
                 {10, 0, 2.5f, 4},
                 {20, 0, -0.01f, 0.01f},
                 {30, 0, -0.01f, 0.02f},
                 {30, 50, -0.01f, 0.02f}};
    for (const auto& each : cases) {
        Body().SetPosition({each.x, 0, 0});
        Walk(each.yaw, 1.9f);
        EXPECT_GT(Feet().y, each.low) << each.x;
        EXPECT_LT(Feet().y, each.high) << each.x;
        EXPECT_TRUE(Body().IsGrounded()) << each.x;
    }
    // This reads where the last case left the body, so the one with yaw 50 has to stay last.
    // Unhindered it would get 6.84 * sin 50° = 5.2 sideways, to x = 35.2.
    EXPECT_GT(Feet().x, 34) << "it slides along the foot of the cliff";

    Body().SetPosition({10, 3, 6});
    // The first second lets the body drop onto the slope and settle; only the second one is
    // measured.
    RunFor(1);
    const Vec3 onSlope = Feet();
    RunFor(1);
    EXPECT_LT(distance(Feet(), onSlope), 0.002f) << "it stands still on a slope";
    Body().SetPosition({30, 8, 6});
    RunFor(3);
    EXPECT_NEAR(Feet().y, 0, 0.02f) << "it slides down a cliff";
}

TEST_P(LocomotionTest, RandomRunningNeverLeavesAClutteredYardOrItsGround) {
    AddData(R"(
        model Yard:
          heightField: {size: [24, 24], cell: 1, bumps: 1.2, bumpWidth: 4}
        model Clutter:
          parts:
            - {box: [0.02, 12, 17], at: [8, 0, 0], mirror: x}
            - {box: [17, 12, 0.02], at: [0, 0, 8], mirror: z}
            - {box: [1.5, 1.2, 0.05], ground: Yard, wobble: 25, scatter: {count: 25, area: [16, 16]}}
            - {cone: [0.7, 1.6, 0.7], ground: Yard, scatter: {count: 15, area: [16, 16]}}
    )");
    LoadBody(R"(
        - {name: Yard, position: [0, 10, 0], MeshCollider: {model: Yard}}
        - {name: Clutter, position: [0, 10, 0], MeshCollider: {model: Clutter}}
    )");
    Body().SetPosition({0, 70, 0});
    RunFor(4);
    SetKey("Left Shift", true);
    float covered = 0;
    for (int leg = 0; leg < 80; ++leg) {
        const Vec3 before = Feet();
        Walk(Random::Range(0.0f, 360.0f), Random::Range(0.2f, 1.5f));
        // The walls' inner faces are at 8 - 0.01 = 7.99, and the feet have to stay 0.28 inside
        // them.
        ASSERT_LT(std::max(std::abs(Feet().x), std::abs(Feet().z)), 7.71f) << leg;
        // The ray starts a little above the feet, so that a surface level with them is still
        // found, and skips the clutter, which would otherwise pass for the ground.
        const auto ground =
            Use<Physics>().Raycast(Feet() + kUp * 0.1f, -kUp, 5, {.except = &Object("Clutter")});
        ASSERT_TRUE(ground) << leg;
        // Only the last 20 legs count, by the straight distance between their ends. Unhindered
        // they would come to about 20 * 0.85 s * 5.76 = 98, so 15 leaves much room for collisions.
        if (leg >= 60) covered += distance(before, Feet());
    }
    EXPECT_GT(covered, 15) << "it has not become stuck";
}

TEST_P(LocomotionTest, ADoorPushesTheBodyAsideButNeverThroughAWall) {
    LoadBody(R"(
        - {name: Wall, MeshCollider: {model: {box: [10, 3, 0.02], on: [0, 0, -0.4]}}}
        - {template: Box, position: [0.7, 1.5, 0], with: {size: [0.02, 3, 3]}}
        - {name: Hinge, position: [-0.8, 1, -0.35], rotation: [0, -90, 0], BoxCollider: {center: [0.7, 0, 0], size: [1.4, 2, 0.06]}}
    )");
    for (const float seconds : {0.1f, 0.5f, 2.0f}) {
        Object("Hinge").SetLocalEuler({0, -90, 0});
        Body().SetPosition({-0.2f, 0, 0.3f});
        tween::LocalRotate(Object("Hinge"), Vec3(0, 0, 0), seconds);
        // Three seconds outlast the slowest swing, so each round ends with the door at rest and
        // the next can put it back.
        for (int frame = 0; frame < 3 * GetParam(); ++frame) {
            Step();
            // The door sweeps the body towards the wall and the box. Both limits keep the feet
            // 0.28 off a face: the wall's at -0.4 + 0.01 = -0.39 and the box's at 0.7 - 0.01 =
            // 0.69.
            ASSERT_GT(Feet().z, -0.11f) << seconds;
            ASSERT_LT(Feet().x, 0.41f) << seconds;
            ASSERT_NEAR(Feet().y, 0, 0.01f) << seconds;
        }
        if (seconds > 1) {
            EXPECT_GT(Feet().x, 0) << "a slow door does push";
        }
        Walk(0, 1);
        EXPECT_GT(Feet().z, 2) << "it walks free afterwards";
    }
}

TEST_P(LocomotionTest, ItGoesUpAndDownALadder) {
    LoadBody(R"(
        - {template: Box, position: [0, 1.5, 4], with: {size: [4, 3, 4]}}
        - {name: Ladder, position: [0, 0, 1.95], Ladder: {height: 3}, BoxCollider: {center: [0, 2, 0], size: [0.6, 4, 0.1]}}
    )",
             "LadderClimb: {},");
    Press("E");
    Walk(0, 2.8f);
    RunFor(1);
    EXPECT_NEAR(Feet().y, 3, 0.01f);
    EXPECT_FALSE(Body().IsInState("LadderClimb"));

    // Now from the top: the body stands on the box and faces its edge at z = 2, with the look
    // tilted, so that holding W leads down the ladder.
    Body().SetPositionAndRotation({0, 3, 2.8f}, FromEuler({0, 180, 0}));
    Body().TurnLook({0, -50});
    Press("E");
    SetKey("W", true);
    RunFor(1.2f);
    EXPECT_TRUE(Body().IsInState("LadderClimb"));
    EXPECT_NEAR(Feet().z, 1.5f, 0.01f);
    RunFor(1);
    EXPECT_NEAR(Feet().y, 0, 0.01f);
    EXPECT_FALSE(Body().IsInState("LadderClimb"));
}

using GaitTest = CharacterTest;

TEST_F(GaitTest, SpeedFollowsAccelerationGaitAndControl) {
    LoadBody();
    // Each call walks for a second before it measures, so the changes below add up from one call
    // to the next.
    const auto speed = [&] {
        Walk(0, 1);
        return length(Body().Velocity());
    };
    EXPECT_NEAR(speed(), kWalkingSpeed, 0.01f);
    Body().SetGroundAcceleration(Body().GroundAcceleration() * 1.2f);
    SetKey("Left Shift", true);
    EXPECT_NEAR(speed(), kWalkingSpeed * 1.2f * 1.6f, 0.01f);
    Press("C");
    // Shift is still held, yet the crouch's factor of 0.5 replaces the 1.6 of running: 3.6 * 1.2 *
    // 0.5 = 2.16.
    EXPECT_NEAR(speed(), kWalkingSpeed * 1.2f * 0.5f, 0.01f);
    Object("Body").Bus(kOnEnableGameplayInput).Raise(false);
    EXPECT_EQ(speed(), 0);
}

TEST_F(GaitTest, ACrouchPassesUnderABeamAndCannotEndThere) {
    LoadBody(R"(
        - {template: Box, position: [0, 1.5, 3], with: {size: [4, 0.4, 3]}}
        - {name: Sign, active: false}
        - {name: Listener, StateBehaviour: {states: {Crouch: {enter: [[Sign, SetActive, true]], leave: [[Sign, SetActive, false]]}}}}
    )");
    // The link has to exist before the first crouch, or Sign would miss its enter event.
    Get<StateBehaviour>("Listener").LinkStates(&Object("Body"));
    Walk(0, 1);
    EXPECT_LT(Feet().z, 1.3f);
    Press("C");
    Walk(0, 1);
    // The beam's underside is at 1.5 - 0.2 = 1.3, too low to stand up under, so this press must
    // leave the crouch as it is.
    Press("C");
    EXPECT_TRUE(Object("Sign").IsActive());
    EXPECT_LT(Object("Camera").Position().y, 1.2f);

    Object("Body").SetActive(false);
    Object("Body").SetActive(true);
    Walk(0, 2);
    EXPECT_GT(Feet().z, 5) << "a body that comes back under the beam crouches by itself";
    Press("C");
    EXPECT_FALSE(Object("Sign").IsActive());
}

TEST_F(GaitTest, TurningTowardsATargetEndsFacingIt) {
    LoadBody("- {name: Target, position: [-5, 0, -5]}", "RotateTowardsAbility: {target: Target},");
    auto& turn = Get<RotateTowardsAbility>("Body");
    ASSERT_TRUE(Body().TryStartAbility(turn));
    RunFor(0.2f);
    EXPECT_TRUE(turn.IsActive());
    RunFor(0.3f);
    EXPECT_FALSE(turn.IsActive());
    // The target lies at equal distances along -x and -z, which is a yaw of -135 degrees.
    EXPECT_NEAR(YawOf(Object("Body").Forward()), -135, 0.1f);
}

}  // namespace
}  // namespace hm
