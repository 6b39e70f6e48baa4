#include "game/Save/SaveManager.h"
#include "platform/store/Store.h"
#include "support/GameTest.h"

namespace hm {
namespace {

using SnowmenSwitch = GameTest;

// The snowmen leave a second into the scene; a save made straight after a continue falls within that second.
TEST_F(SnowmenSwitch, SwitchedOffSnowmenAreNotSavedStraightAfterAContinue) {
    Provided<Store>()->Defaults().Save("SnowmenEnableDisable", false);
    Enter();
    RunFor(2);
    ASSERT_FALSE(Object("Sentry").IsActive());
    SaveAndContinue();
    SaveManager::Instance()->Save();
    RunFor(2);
    const KeyedValues run = Provided<Store>()->Read(SaveManager::SaveDataFileName).values;
    EXPECT_EQ(run.Find("sentryPosition"), nullptr);
    EXPECT_EQ(run.Find("snowman1IsAlive"), nullptr);
    EXPECT_FALSE(Object("Sentry").IsActive());
}

}  // namespace
}  // namespace hm
