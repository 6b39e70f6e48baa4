/*
 * Steps the engine frame by frame and checks when routines, delayed calls, physics steps and
 * random numbers take effect. The small coroutines below add to a counter after a wait, so a test
 * can tell from its value how far they have come. Whatever waits belongs to an owner, a Lifetime
 * or a component, and several tests check what stops it early.
 */
#include "platform/core/Random.h"
#include "platform/core/Scheduler.h"
#include "platform/core/Time.h"
#include "support/EngineTest.h"
#include "support/Witness.h"

namespace hm {
namespace {

using Timing = EngineTest;

Routine CountAfter(RoutineWait wait, int* count) {
    co_await wait;
    ++*count;
}

Routine CountTwice(int* count) {
    ++*count;
    co_await CountAfter(Seconds(1), count);
    co_await CountAfter(NextFrame(), count);
}

// Switches its object off from inside a routine that this object runs, so the count after it must
// never happen.
Routine SwitchOff(SceneObject* object, int* count) {
    co_await NextFrame();
    object->SetActive(false);
    co_await CountAfter(NextFrame(), count);
}

TEST_F(Timing, GameTimeRunsOnlyWhileNobodyHoldsIt) {
    Lifetime menu;
    auto pass = std::make_unique<Lifetime>();
    Time::Hold(menu);
    Time::Hold(menu);
    Time::Hold(*pass);
    // One release undoes both of menu's holds, since an owner holds time once at most. The hold of
    // pass is what keeps it stopped until pass is destroyed.
    Time::Release(menu);
    RunFor(1);
    EXPECT_EQ(Time::Now(), 0);
    pass.reset();
    RunFor(1);
    EXPECT_NEAR(Time::Now(), 1, 1e-4);
    EXPECT_NEAR(Time::RealNow(), 2, 1e-4);
}

TEST_F(Timing, PhysicsStepsKeepTheirRateAtAnyFrameRate) {
    for (const float fps : {20.0f, 60.0f, 144.0f}) {
        Restart();
        frameSeconds = 1 / fps;
        const auto& witness = CreateObject("A").Add<Witness>();
        RunFor(2);
        // 100 steps in 2 s are one every 0.02 s: on average 2.5 a frame at 20 frames a second, and
        // about one in three frames at 144.
        EXPECT_EQ(witness.physicsSteps, 100) << fps;
    }
}

TEST_F(Timing, RoutinesRunToTheirFirstWaitAndThroughThoseTheyAwait) {
    int count = 0;
    const RoutineHandle handle = CreateObject("A").Add<Witness>().Start(CountTwice(&count));
    EXPECT_EQ(count, 1);
    // At 60 frames a second the wait of one second ends with the 60th frame, so 59 must not be
    // enough.
    Step(59);
    EXPECT_EQ(count, 1);
    Step();
    EXPECT_EQ(count, 2);
    Step();
    EXPECT_EQ(count, 3);
    EXPECT_FALSE(handle.IsRunning());
}

TEST_F(Timing, OnlyGameTimeWaitsStopWhileTimeIsHeld) {
    Lifetime owner;
    int game = 0, others = 0;
    StartRoutine(owner, CountAfter(Seconds(0.1f), &game));
    Delay(owner, 0.1f, [&] { ++game; });
    Delay(
        owner, 0.1f, [&] { ++game; }, Timeline::Physics);
    for (const RoutineWait wait : {RealSeconds(0.1f), NextFrame(), EndOfFrame()})
        StartRoutine(owner, CountAfter(wait, &others));
    Delay(
        owner, 0.1f, [&] { ++others; }, Timeline::Real);
    Time::Hold(owner);
    RunFor(1);
    EXPECT_EQ(game, 0);
    // Three routines and the delay on real time make four.
    EXPECT_EQ(others, 4);
    Time::Release(owner);
    RunFor(0.1f);
    EXPECT_EQ(game, 3);
}

TEST_F(Timing, DeactivatingEndsRoutinesAndDisablingDoesNot) {
    auto& disabled = CreateObject("A").Add<Witness>();
    auto& blinked = CreateObject("B").Add<Witness>();
    auto& suicidal = CreateObject("C").Add<Witness>();
    int survived = 0, ended = 0;
    disabled.Start(CountAfter(NextFrame(), &survived));
    blinked.Start(CountAfter(NextFrame(), &ended));
    suicidal.Start(SwitchOff(&suicidal.Object(), &ended));
    disabled.Start(CountAfter(NextFrame(), &ended)).Stop();
    disabled.SetEnabled(false);
    blinked.Object().SetActive(false);
    // Switching the object back on before the next frame does not bring its routine back.
    blinked.Object().SetActive(true);
    Step(3);
    EXPECT_EQ(survived, 1);
    EXPECT_EQ(ended, 0);
}

TEST_F(Timing, DelayedCallsRunInTimeOrderUnlessCancelledOrOrphaned) {
    Lifetime owner, gone;
    std::string order;
    DelayedCall cancelled;
    Delay(owner, 0.003f, [&] { order += 'b'; });
    Delay(owner, 0.001f, [&] {
        order += 'a';
        cancelled.Cancel();
        // A delay of 0 that is asked for during a frame's calls waits for the next frame, so c is
        // missing after the first step although a and b both ran in it.
        Delay(owner, 0, [&] { order += 'c'; });
    });
    cancelled = Delay(owner, 0.002f, [&] { order += 'x'; });
    Delay(gone, 0, [&] { order += 'y'; });
    gone.EndTies();
    Step();
    EXPECT_EQ(order, "ab");
    Step();
    EXPECT_EQ(order, "abc");
}

TEST_F(Timing, ASeedFixesTheRandomNumbers) {
    Random::Seed(7);
    const std::string identifier = Random::Identifier();
    EXPECT_THAT(identifier, testing::MatchesRegex("[0-9a-f]{8}(-[0-9a-f]{4}){3}-[0-9a-f]{12}"));
    EXPECT_NE(Random::Identifier(), identifier);
    Random::Seed(7);
    EXPECT_EQ(Random::Identifier(), identifier);
    std::array<int, 3> draws{};
    // The upper bound is left out of the range: a 3 would make at() throw. The seed above fixes
    // the draws, so the limit of 70 around a mean of 100 gives the same result on each run.
    for (int i = 0; i < 300; ++i) ++draws.at(Random::Range(0, 3));
    EXPECT_THAT(draws, testing::Each(testing::Gt(70)));
}

}  // namespace
}  // namespace hm
