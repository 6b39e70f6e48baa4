/*
 * Pauses the game and leaves it by three different calls, checking that time and sound run again
 * once the menu is the current scene.
 */
#include "game/ui/Pause.h"

#include "game/core/END.h"
#include "platform/audio/Audio.h"
#include "platform/core/Time.h"
#include "platform/scene/Scenes.h"
#include "support/ProfileTest.h"

namespace hm {
namespace {

using PauseTest = ProfileTest;

TEST_F(PauseTest, EveryWayBackToTheMenuArrivesWithTimeAndSoundRunning) {
    LoadScene("scene Menu: [{name: Menu}]\nscene Test: [{name: Game, Pause: {}, END: {}}]");
    const std::function<void()> ways[] = {[] { Get<Pause>("Game").MainMenu(); },
                                          [] { Get<Pause>("Game").MainMenuFromGameOver(); },
                                          [] { END::Instance()->MainMenu(); }};
    for (const auto& way : ways) {
        // The round before ended in the menu, so the game scene is loaded afresh.
        ASSERT_TRUE(Scenes::LoadNow("Test"));
        Step();
        Get<Pause>("Game").PauseEnable();
        Step();
        // Without this the checks at the end would also pass if the pause had never taken hold.
        ASSERT_TRUE(Time::IsHeld() && Use<Audio>().IsPaused());
        way();
        // The change of scene may take several frames; the bound turns a missing one into a
        // failure.
        for (int frame = 0; frame < 100 && Scenes::Current() != "Menu"; ++frame) Step();
        EXPECT_EQ(Scenes::Current(), "Menu");
        EXPECT_FALSE(Time::IsHeld());
        EXPECT_FALSE(Use<Audio>().IsPaused());
    }
}

}  // namespace
}  // namespace hm
