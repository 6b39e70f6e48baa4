/*
 * Sets off a blast by enabling its object and checks the trauma that receivers take, then how a
 * shaken object settles. Trauma is read before a frame passes, while the motion needs frames to
 * appear and to fade.
 */
#include "game/ui/effects/StressReceiver.h"
#include "support/EngineTest.h"

namespace hm {
namespace {

using CameraShakeTest = EngineTest;

// Receivers at 0, 22.5, 45 and 46 metres from where a blast is set down.
const char* const kTown = R"(
    scene Test:
      - {name: Shaker, CameraShakeManager: {}}
      - {name: Blast, active: false, TraumaInducer: {}}
      - {name: Near, StressReceiver: {}}
      - {name: Middle, position: [22.5, 0, 0], StressReceiver: {}}
      - {name: Edge, position: [0, 0, 45], StressReceiver: {}}
      - {name: Beyond, position: [0, 46, 0], StressReceiver: {}}
)";

TEST_F(CameraShakeTest, ABlastShakesByDistanceAndTwoInARowStopAtTheMost) {
    LoadScene(kTown);
    Object("Blast").SetActive(true);
    // The values fit 0.6 * (1 - (d / 45)^2): at 22.5 m that is 0.6 * 0.75 = 0.45, and at 45 m it
    // reaches 0. Beyond that it must stay 0 and not turn negative.
    const std::pair<std::string_view, float> expected[] = {
        {"Near", 0.6f}, {"Middle", 0.45f}, {"Edge", 0}, {"Beyond", 0}};
    for (const auto& [receiver, trauma] : expected) {
        EXPECT_NEAR(Get<StressReceiver>(receiver).Trauma(), trauma, 1e-5f) << receiver;
    }
    // Each time it is enabled, it shakes again.
    Object("Blast").SetActive(false);
    Object("Blast").SetActive(true);
    // 0.6 + 0.6 would be 1.2, so the sum is held at 1. No frame passes between the blasts, so
    // nothing has faded.
    EXPECT_EQ(Get<StressReceiver>("Near").Trauma(), 1);
}

TEST_F(CameraShakeTest, AShakenCameraComesBackToWhereItsOwnMotionTookIt) {
    LoadScene(kTown);
    SceneObject& camera = Object("Middle");
    Object("Blast").SetActive(true);
    Step();
    EXPECT_NE(camera.LocalPosition(), Vec3(22.5f, 0, 0));
    // Motion of its own while it shakes is kept.
    camera.SetLocalPosition(camera.LocalPosition() + Vec3(0, 1, 0));
    RunFor(0.5f);
    EXPECT_EQ(Get<StressReceiver>("Middle").Trauma(), 0);
    // One more frame after the trauma has reached 0, so that the last offset is taken off before
    // the place is compared.
    Step();
    EXPECT_LT(distance(camera.LocalPosition(), Vec3(22.5f, 1, 0)), 1e-4f);
    EXPECT_LT(length(camera.LocalEuler()), 1e-3f);
}

}  // namespace
}  // namespace hm
