/*
 * Checks the clock and the cache that other objects reach through a shared instance. The clock
 * tests replace the wall clock with a function of their own, so that each reading is known, and
 * let game time run to bring on the ticks. The cache test changes the camera's character and looks
 * at what the cache then reports.
 */
#include "game/core/GlobalCache.h"
#include "game/core/clock/GlobalClock.h"
#include "platform/character/camera/CameraController.h"
#include "platform/core/Time.h"
#include "platform/widgets/Text.h"
#include "support/EngineTest.h"

namespace hm {
namespace {

using SceneServicesTest = EngineTest;

TEST_F(SceneServicesTest, TheClockShowsLocalTimeOnceASecondOfGameTime) {
    std::tm now{};
    // The function captures now by reference, so changing its fields below moves the wall clock
    // without setting it again.
    Time::SetWallClock([&] { return now; });
    LoadScene(R"(
        scene Test:
          - {name: Services, GlobalClock: {}}
          - {name: Clock, Clock: {hourArrow: Hour, minuteArrow: Minute}, children: [{name: Hour}, {name: Minute}]}
          - {name: Display, Widget: {}, Text: {}, TimeToText: {}}
    )");
    // The minute arrow turns 6 degrees a minute and the hour arrow 30 an hour plus two fifths of a
    // degree a minute, cut to a whole number: 23:59 gives 690 + 23 = 713 and 354. Hours past
    // twelve are not wrapped.
    const struct {
        int hour, minute;
        Vec2 angles;
        const char* text;
    } cases[] = {{13, 30, {402, 180}, "13:30"}, {23, 59, {713, 354}, "23:59"}, {7, 5, {212, 30}, "07:05"}};
    for (const auto& each : cases) {
        now.tm_hour = each.hour;
        now.tm_min = each.minute;
        // A little over a second, so that a tick falls between the change of time and the checks.
        RunFor(1.05f);
        EXPECT_EQ(Vec2(Object("Hour").LocalEuler().z, Object("Minute").LocalEuler().z), each.angles);
        EXPECT_EQ(Get<Text>("Display").Value(), each.text);
    }

    int ticks = 0;
    GlobalClock::onTick.Subscribe(Object("Clock"), [&] { ++ticks; });
    RunFor(3);
    // The held seconds add no ticks, so the count stays at the three from before.
    Time::Hold(Object("Clock"));
    RunFor(3);
    EXPECT_EQ(ticks, 3);
}

// Read twice at the turn of the hour, the clock would say 12:00 or 13:59.
TEST_F(SceneServicesTest, TheTimeAsTextIsOneReadingOfTheClock) {
    int readings = 0;
    Time::SetWallClock([&] {
        std::tm now{};
        now.tm_hour = readings == 0 ? 12 : 13;
        // The count goes up only here, after the hour has used it, so both fields belong to the
        // same reading.
        now.tm_min = readings++ == 0 ? 59 : 0;
        return now;
    });
    LoadScene("scene Test: [{name: Services, GlobalClock: {}}]");
    // Loading may have read the clock already, so counting starts again to make the next reading
    // 12:59.
    readings = 0;
    EXPECT_EQ(GlobalClock::Instance->CurrentTime(), "12:59");
    EXPECT_EQ(readings, 1);
}

TEST_F(SceneServicesTest, TheCacheKeepsTheLastBodyThatTheCameraFollowed) {
    LoadScene(R"(
        scene Test:
          - {name: Services, GlobalCache: {mainCamera: Camera}}
          - {name: Camera, Camera: {}, CameraController: {character: Human}}
          - {name: Human}
          - {name: Snowman}
    )");
    EXPECT_EQ(GlobalCache::Instance()->CurrentCharacter(), &Object("Human"));
    Get<CameraController>("Camera").SetCharacter(&Object("Snowman"));
    // Following nobody must not clear the cache, which still gives the snowman.
    Get<CameraController>("Camera").SetCharacter(nullptr);
    EXPECT_EQ(GlobalCache::Instance()->CurrentCharacter(), &Object("Snowman"));
}

}  // namespace
}  // namespace hm
