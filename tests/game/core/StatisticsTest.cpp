#include "game/core/Statistics.h"
#include "platform/character/health/Health.h"
#include "platform/core/Time.h"
#include "support/GameTest.h"

namespace hm {
namespace {

using testing::MatchesRegex;

using StatisticsTest = GameTest;

// The run's figures count what happened, each kill once and play time without the pauses, and a save keeps
// them all.
TEST_F(StatisticsTest, TheRunsFiguresCountKillsAndTimeAndOutlastALoad) {
    Enter();
    RunFor(20);
    for (const char* snowman : {"Verger", "Snowman 6"}) Get<Health>(snowman).Damage(1000);
    RunFor(0.5f);
    // A blow to the fallen kills nothing more.
    Get<Health>("Verger").Damage(1000);
    Statistics::onOpenGift.Raise();
    RunFor(0.5f);
    // A pause is no play.
    const OwnLifetime pause;
    Time::Hold(pause);
    RunFor(10);
    Time::Release(pause);
    const Statistics& run = *Statistics::Instance();
    EXPECT_EQ(run.KilledSnowmen(), 2);
    EXPECT_EQ(run.OpenGifts(), 1);
    EXPECT_THAT(run.GetElapsedTime(), MatchesRegex("00:00:2[1-2]"));

    SaveAndContinue();
    const Statistics& loaded = *Statistics::Instance();
    EXPECT_EQ(loaded.KilledSnowmen(), 2);
    EXPECT_EQ(loaded.OpenGifts(), 1);
    EXPECT_THAT(loaded.GetElapsedTime(), MatchesRegex("00:00:2[1-3]"));
    RunFor(10);
    EXPECT_THAT(loaded.GetElapsedTime(), MatchesRegex("00:00:3[1-3]"));
}

}  // namespace
}  // namespace hm
