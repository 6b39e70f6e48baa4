/*
 * Tries small helpers in scenes of their own: timers, a delayed disabler, a colour flasher, a
 * remover of children and a pool of sounds. Each test loads its scene, lets a chosen stretch of
 * time run and looks at which objects are active. Waits run slightly past the set durations, so
 * that the checks do not hang on the exact frame.
 */
#include "game/core/sound/TAudioManager.h"
#include "game/core/utility/TimerDisable.h"
#include "platform/audio/SampleRate.h"
#include "platform/audio/Wav.h"

#include <set>
#include "platform/core/Time.h"
#include "support/EngineTest.h"
#include "support/Witness.h"

namespace hm {
namespace {

using UtilityTest = EngineTest;

TEST_F(UtilityTest, ATimerWaitsInGameTimeUnlessToldAndFiresOnceForEachActivation) {
    LoadScene(R"(
        scene Test:
          - {name: Game clock, Timer: {duration: 2, activateOnStart: true, onTime: [[Rung, SetActive, true]]}}
          - name: Real clock
            Timer: {duration: 2, activateOnStart: true, ignoreTimeScale: true, onTime: [[Real rung, SetActive, true]]}
          - name: Double
            Timer: {duration: 1, activateOnStart: true, activateOnEnable: true, onTime: [[., Witness.Add, 1]]}
            Witness: {}
          - {name: Rung, active: false}
          - {name: Real rung, active: false}
    )");
    const Lifetime pause;
    Time::Hold(pause);
    RunFor(2.1f);
    // Two seconds have passed only for the timer that ignores the time scale; the other starts to
    // count when the hold is released.
    EXPECT_TRUE(Object("Real rung").IsActive());
    EXPECT_FALSE(Object("Rung").IsActive());
    Time::Release(pause);
    RunFor(2.1f);
    EXPECT_TRUE(Object("Rung").IsActive());
    // Start and enable each activate this timer, so it fires twice, and the further seconds add
    // nothing.
    EXPECT_EQ(Get<Witness>("Double").count, 2);
}

TEST_F(UtilityTest, ADisablerWaitsOnlyForWhatIsStillShown) {
    LoadScene(R"(
        scene Test:
          - {name: Shown, TimerDisable: {delayToDisable: 0.5}}
          - name: Parent
            active: false
            children: [{name: Hidden, TimerDisable: {delayToDisable: 0.5}}]
    )");
    Step();
    Get<TimerDisable>("Shown").StartTimerDisable();
    Get<TimerDisable>("Hidden").StartTimerDisable();
    // Its parent is inactive, so it is not shown and is switched off without the delay. The
    // object's own flag is asked because IsActive would be false through the parent in either
    // case.
    EXPECT_FALSE(Object("Hidden").IsActiveSelf());
    Step();
    EXPECT_TRUE(Object("Shown").IsActive());
    RunFor(0.6f);
    EXPECT_FALSE(Object("Shown").IsActive());
}

TEST_F(UtilityTest, NothingToFlashOrToRemoveIsNoTrouble) {
    LoadScene(R"(
        scene Test:
          - {name: Label, Text: {}, ColorFlashing: {flashColors: []}}
          - {name: Empty, DestroyChildrenOnStart: {}}
    )");
    // Long enough for a flasher with no colours and a remover with no children to have run.
    RunFor(3);
    EXPECT_TRUE(Object("Label").IsActive());
    EXPECT_TRUE(Object("Empty").IsActive());
}

TEST_F(UtilityTest, PooledSoundsGrowWhenAllAreLentAndComeBackWhenTheirClipEnds) {
    // Half a second of samples, matching the length given for the sound below.
    ASSERT_TRUE(WriteWav(folder / "Knock.1.wav", std::vector<float>(kSampleRate / 2, 0.1f), 1));
    LoadScene(R"(
        sound Knock: {seconds: 0.5, layers: [{}]}
        template Pooled: {AudioSource: {}, TAudioComponent: {}}
        scene Test: [{name: Sounds, TAudioManager: {poolCount: 2, TAudioComponentTemplate: Pooled}}]
    )");
    Step();
    auto& sounds = Get<TAudioManager>("Sounds");
    const AudioClip* knock = FindAsset<AudioClip>("Knock");
    // Without a clip nothing is lent, so the pool is untouched for the count that follows.
    EXPECT_EQ(sounds.PlayOneShot(Vec3(0), nullptr), nullptr);
    std::set<TAudioComponent*> lent;
    // The pool starts with two, so the third call must add one. The set would be smaller than
    // three if a sound still playing were lent again.
    for (int i = 0; i < 3; ++i) lent.insert(sounds.PlayOneShot({1, 0, 0}, knock));
    EXPECT_EQ(lent.size(), 3u);
    EXPECT_EQ(Object("Sounds").Children().size(), 3u);
    RunFor(0.6f);
    for (TAudioComponent* sound : lent) EXPECT_FALSE(sound->Object().IsActive());
    // The returned sound must be one of the first three, and the number of children shows that no
    // fourth was made.
    EXPECT_TRUE(lent.contains(sounds.PlayOneShot(Vec3(0), knock)));
    EXPECT_EQ(Object("Sounds").Children().size(), 3u);
}

}  // namespace
}  // namespace hm
