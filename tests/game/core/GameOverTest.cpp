/*
 * Kills the player twice and continues early each time, checking that the death screen goes and
 * that HUD, objectives and music return to their state before the first death.
 */
#include "game/core/GameOver.h"
#include "platform/audio/AudioSource.h"
#include "platform/character/health/Health.h"
#include "platform/widgets/CanvasGroup.h"
#include "support/GameTest.h"

namespace hm {
namespace {

using GameOverTest = GameTest;

// Each death is continued before its fades and its music's slowing have run their course.
TEST_F(GameOverTest, AnEarlyContinueUndoesTheWholeDeath) {
    Enter();
    GameOver& gameOver = Get<GameOver>("Game over");
    const float pitch = Get<AudioSource>("Music").Pitch();
    for (int death = 0; death < 2; ++death) {
        Get<Health>("Human").ImmediateDeath();
        RunFor(1.5f);
        EXPECT_TRUE(Object("The dead").IsActive());
        gameOver.GameOverCancel();
        // Long enough for a fade or slowing that was not cancelled to show in the checks.
        RunFor(8);
        EXPECT_FALSE(Object("The dead").IsActive());
        EXPECT_EQ(Get<CanvasGroup>("HUD").alpha, 1);
        EXPECT_EQ(Get<CanvasGroup>("Objectives").alpha, 1);
        EXPECT_NEAR(Get<AudioSource>("Music").Pitch(), pitch, 1e-4f);
    }
}

}  // namespace
}  // namespace hm
