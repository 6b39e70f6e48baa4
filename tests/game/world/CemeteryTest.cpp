/*
 * Moves a body in and out of a small trigger zone and reads the result from two shared materials
 * and a journal of enter and exit notes. The green of Eyes and the red of Cloud stand for the turn
 * of the night. The tests cover a turn reversed half way, a respawn inside the zone and the zone
 * being switched off.
 */
#include "platform/character/CharacterEvents.h"
#include "platform/geometry/Material.h"
#include "support/EngineTest.h"
#include "support/Witness.h"

namespace hm {
namespace {

/// The eyes' green falls from 1 outside to 0 inside, so it tells how far the night has turned.
class CemeteryTest : public EngineTest {
protected:
    void SetUp() override {
        LoadScene(R"(
            material Eyes: {}
            material Cloud: {color: "#808080"}
            scene Test:
              - {name: W, Witness: {}}
              - {name: Listener, CemeteryListener: {OnCemeteryEnterEvent: [[W, Witness.Note, in]], OnCemeteryExitEvent: [[W, Witness.Note, out]]}}
              - {name: Body, position: [0, 0, 50], RigidBody: {kinematic: true}, BoxCollider: {size: 0.2}, PlayerInput: {}}
              - {name: Snowman, position: [0, 0, 60], RigidBody: {kinematic: true}, BoxCollider: {size: 0.2}}
              - name: Zone
                BoxCollider: {size: 4, trigger: true}
                Cemetery: {snowmanEyesMaterial: Eyes, materialCloudsParticleSystem: Cloud, colorInCemetery: "#000000", colorCloudsInCemetery: "#000000", transitionDuration: 0.5}
        )");
        Step();
        // Drops the notes made while the scene came up, so that a test reads only its own.
        Witness::TakeJournal();
    }

    void Go(std::string_view mover, float z) {
        Object(mover).SetPosition({0, 0, z});
        Step();
    }
    static float Eyes() { return Material::Find("Eyes").Color().g; }
    static float Clouds() { return Material::Find("Cloud").Color().r; }
};

TEST_F(CemeteryTest, TheNightTurnsBackFromWhereItWasAndARespawnLeavesTheZone) {
    // The snowman has a body and a collider but no PlayerInput, and the zone must ignore it.
    Go("Snowman", 0);
    RunFor(1);
    EXPECT_EQ(Witness::TakeJournal(), "");
    EXPECT_EQ(Eyes(), 1);

    Go("Body", 0);
    // At 0.15 of 0.5 seconds an even turn would leave about 0.7 of the green; the bounds are wide
    // enough for another curve.
    RunFor(0.15f);
    const float halfway = Eyes();
    EXPECT_GT(halfway, 0.2f);
    EXPECT_LT(halfway, 0.9f);
    Go("Body", 50);
    // One step after leaving, the colour is still near where it was, so the way back does not
    // begin from full night.
    EXPECT_NEAR(Eyes(), halfway, 0.1f);
    RunFor(0.6f);
    EXPECT_EQ(Eyes(), 1);
    EXPECT_EQ(Witness::TakeJournal(), "W:in W:out");

    Go("Body", 0);
    RunFor(1);
    EXPECT_EQ(Eyes(), 0);
    // Nothing here moves the body away: the respawn event alone must count as leaving.
    Object("Body").Bus(kOnRespawn).Raise();
    RunFor(1);
    EXPECT_EQ(Eyes(), 1);
    // The cloud's own #808080 is 128/255, about 0.502.
    EXPECT_NEAR(Clouds(), 0.5f, 0.01f);
    EXPECT_EQ(Witness::TakeJournal(), "W:in W:out");
}

TEST_F(CemeteryTest, SwitchingTheZoneOffInsideGivesTheSharedMaterialsBack) {
    Go("Body", 0);
    RunFor(1);
    ASSERT_EQ(Eyes(), 0);
    Object("Zone").SetActive(false);
    // A single step, so the colours have to be back at once and not over the transition.
    Step();
    EXPECT_EQ(Eyes(), 1);
    EXPECT_NEAR(Clouds(), 0.5f, 0.01f);
}

}  // namespace
}  // namespace hm
