/*
 * Runs tweens on one object for set stretches of engine time and reads the object back at moments
 * where the easing gives a known value. The fixture shares that object, a lifetime that callbacks
 * and time holds are tied to, and a count of completions, which tells a finished tween from a
 * stopped one. The easing curves are checked apart from this, without an engine.
 */
#include "platform/core/Time.h"
#include "platform/tween/PoseTweens.h"
#include "support/EngineTest.h"

namespace hm {
namespace {

class Tweens : public EngineTest {
protected:
    Tween SlideTo(float x) { return tween::LocalMoveAxis(object, 0, x, 1); }
    Tween Counted(Tween tween) {
        return tween.OnComplete(owner, [this] { ++completions; });
    }
    float X() const { return object.LocalPosition().x; }

    SceneObject& object = CreateObject("Moved");
    Lifetime owner;
    int completions = 0;
};

TEST_F(Tweens, ReadTheirStartAfterTheDelayEaseOutAndOutliveDeactivation) {
    Counted(SlideTo(10).Delay(1));
    RunFor(0.5f);
    // The move begins only at 1 s, so it must set out from this 2. At 1.5 s it is halfway, where
    // easing out has covered 1 - 0.5 * 0.5 = 0.75 of the way: 2 + 8 * 0.75 = 8.
    object.SetLocalPosition({2, 3, 0});
    object.SetActive(false);
    RunFor(1);
    EXPECT_NEAR(X(), 8, 1e-3f);
    RunFor(0.5f);
    EXPECT_EQ(object.LocalPosition(), Vec3(10, 3, 0));
    EXPECT_EQ(completions, 1);
}

TEST_F(Tweens, LoopBackAndForthAndInRealTime) {
    Counted(SlideTo(4).From(2.0f).Ease(Easing::Linear).Loops(2, LoopMode::BackAndForth).RealTime());
    const Tween endless = tween::Scale(object, Vec3(2), 1).Loops(Tween::kEndless);
    EXPECT_EQ(X(), 2);
    Time::Hold(owner);
    // Held time stops the scaling but not the move in real time, which is a quarter into its way
    // back: 4 - 2 * 0.25 = 3.5.
    RunFor(1.25f);
    EXPECT_NEAR(X(), 3.5f, 1e-3f);
    RunFor(1);
    EXPECT_EQ(X(), 2);
    EXPECT_EQ(completions, 1);
    EXPECT_EQ(object.LocalScale(), Vec3(1));
    Time::Release(owner);
    RunFor(5);
    EXPECT_TRUE(endless.IsRunning());
}

TEST_F(Tweens, TheLaterWinsAndTheEarlierStillCompletes) {
    Counted(tween::LocalMoveAxis(object, 0, 10, 3));
    Step();
    // Not counted, so the one completion below can only come from the longer tween that lost the
    // axis.
    SlideTo(-1);
    RunFor(3);
    EXPECT_EQ(X(), -1);
    EXPECT_EQ(completions, 1);
}

TEST_F(Tweens, RewindKillAndDestructionSkipTheCompletion) {
    Counted(SlideTo(10));
    RunFor(0.5f);
    tween::Rewind(object);
    EXPECT_EQ(X(), 0);
    const Tween killed = Counted(SlideTo(4));
    RunFor(0.5f);
    killed.Kill();
    RunFor(1);
    EXPECT_NEAR(X(), 3, 1e-3f);
    Counted(SlideTo(0));
    Destroy(object);
    RunFor(2);
    EXPECT_EQ(completions, 0);
}

TEST_F(Tweens, TurnsTakeTheShortWayPathsPassTheirPointsAndShakesLeaveNothing) {
    object.SetLocalEuler({0, 350, 0});
    // The short way from 350 to 10 is 20 degrees and passes 0 at half time; the long way would
    // pass 180. Both legs of the path are 5 long, so its first point also falls at half time.
    tween::LocalRotate(object, Vec3(0, 10, 0), 2).Ease(Easing::Linear);
    tween::Path(object, {{0, 0, 5}, {5, 0, 5}}, 2).Ease(Easing::Linear);
    RunFor(1);
    EXPECT_LT(AngleBetween(object.Forward(), kForward), 0.1f);
    EXPECT_LT(distance(object.Position(), Vec3(0, 0, 5)), 0.01f);
    RunFor(1);
    tween::ShakePosition(object, kUp, 1);
    RunFor(0.1f);
    EXPECT_GT(std::abs(object.Position().y), 0.3f);
    // Starts while the first shake still has the object displaced; a shake that took this position
    // for its resting place would leave an offset behind.
    tween::ShakePosition(object, kUp, 1);
    RunFor(1);
    EXPECT_LT(distance(object.Position(), Vec3(5, 0, 5)), 1e-4f);
}

TEST(Easings, AreContinuousFromStartToEnd) {
    for (int easing = 0; easing <= static_cast<int>(Easing::OutBounce); ++easing) {
        for (int i = 0; i < 1000; ++i) {
            const auto at = [&](int step) {
                return Eased(static_cast<Easing>(easing), static_cast<float>(step) / 1000);
            };
            ASSERT_NEAR(at(i), at(i + 1), 0.01f) << "easing " << easing << " at " << i;
        }
    }
}

}  // namespace
}  // namespace hm
