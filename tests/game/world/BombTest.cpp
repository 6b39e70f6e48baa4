/*
 * Shows, hides and shows a charge again, then checks when its blast appears, where it stands and
 * that the charge is gone.
 */
#include "platform/scene/World.h"
#include "support/EngineTest.h"

namespace hm {
namespace {

using BombTest = EngineTest;

TEST_F(BombTest, ItGoesOffItsTimeAfterEachShowingAndLeavesItsBlastUnturnedJustAboveIt) {
    LoadScene(R"(
        template Flash: {}
        scene Test:
          - {name: Charge, active: false, position: [2, 1, 3], rotation: [30, 60, 0], Bomb: {timer: 2, spawnObjectsOnExplosion: [Flash]}}
    )");
    const auto flash = [] { return Use<World>().FindObject("Flash"); };
    Object("Charge").SetActive(true);
    RunFor(1.5f);
    Object("Charge").SetActive(false);
    Object("Charge").SetActive(true);
    // Hiding restarts the count: 3.4 seconds after the first showing nothing has happened, since
    // the second was 1.9 seconds ago.
    RunFor(1.9f);
    EXPECT_EQ(flash(), nullptr);

    RunFor(0.2f);
    ASSERT_NE(flash(), nullptr);
    // The blast stands 0.1 above the charge's y of 1 and takes none of its rotation.
    EXPECT_NEAR(distance(flash()->Position(), Vec3(2, 1.1f, 3)), 0, 1e-4f);
    EXPECT_NEAR(length(flash()->Euler()), 0, 1e-3f);
    EXPECT_EQ(Use<World>().FindObject("Charge"), nullptr);
}

}  // namespace
}  // namespace hm
