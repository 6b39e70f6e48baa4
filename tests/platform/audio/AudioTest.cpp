/*
 * Checks playback, mixing and the built sound files by numbers instead of by ear. AudioTest plays
 * a known ramp, so both the playback position and the gain can be worked out from a single sample.
 * Tests that look at the output call Record() first, and then Heard() and GainAt() read what the
 * recorder took down. BuiltSounds needs no scene: it reads each take of the installed sounds and
 * examines the samples themselves.
 */
#include "app/Folders.h"
#include "backends/yaml/YamlData.h"
#include "platform/audio/AudioSource.h"
#include "platform/audio/Recorder.h"
#include "platform/audio/SampleRate.h"
#include "platform/core/Time.h"
#include "support/EngineTest.h"

namespace hm {
namespace {

/// "Ramp" rises steadily from 0 to 0.5 in one second, so a rendered sample tells where playback is.
class AudioTest : public EngineTest {
protected:
    void SetUp() override {
        std::vector<float> ramp(kSampleRate);
        for (size_t i = 0; i < ramp.size(); ++i) ramp[i] = 0.5f * static_cast<float>(i) / kSampleRate;
        ASSERT_TRUE(WriteWav(folder / "Ramp.1.wav", ramp, 1));
        LoadScene(R"(
            sound Ramp: {seconds: 1, layers: [{}]}
            snapshot Quiet: {Effects: {volume: 0.2}}
            scene Test:
              - {name: Ears, AudioListener: {}}
              - {name: Speaker, AudioSource: {clip: Ramp, nearRange: 2, range: 40}}
        )");
        source = &Get<AudioSource>("Speaker");
    }

    Vec2 Heard() {
        // The samples lie in pairs, left then right, so the last two are the newest moment: x is
        // the left ear and y the right.
        const auto last = Provided<Recorder>()->Stereo().last(2);
        return {last[0], last[1]};
    }

    /// Both ears, half a second into the clip, against the clip itself.
    Vec2 GainAt(Vec3 position) {
        source->Object().SetPosition(position);
        source->Play();
        RunFor(0.5f);
        // After half a second the ramp stands at 0.25, so dividing by that leaves the gain alone.
        return Heard() / 0.25f;
    }

    void Record() { Provide(std::make_unique<Recorder>(folder)); }

    AudioSource* source = nullptr;
};

TEST_F(AudioTest, PlaybackFollowsRealTimeWithoutADevice) {
    const Lifetime holder;
    // Game time stands still while the holder lives, so playback that moves on regardless cannot
    // be following it.
    Time::Hold(holder);
    source->SetPitch(0.5f);
    source->Play();
    Step();
    RunFor(1);
    EXPECT_NEAR(source->PlaybackTime(), 0.5f, 1e-3);

    Use<Audio>().SetPaused(true);
    RunFor(5);
    EXPECT_TRUE(source->IsPlaying());
    source->SetIgnoresPause(true);
    // The pause left playback at 0.5. At half pitch, 1.05 seconds cover 0.525 of the clip, just
    // enough to pass its end.
    RunFor(1.05f);
    EXPECT_FALSE(source->IsPlaying());

    source->SetLoop(true);
    source->SetPitch(-1);
    source->SetPlaybackTime(0.25f);
    source->Play();
    Step();
    // Running backwards from 0.25 for half a second leads to -0.25, which the loop wraps round to
    // 0.75.
    RunFor(0.5f);
    EXPECT_NEAR(source->PlaybackTime(), 0.75f, 1e-3);
    source->Object().SetActive(false);
    EXPECT_FALSE(source->IsPlaying());
}

TEST_F(AudioTest, SoundsPanAndFallOff) {
    Record();
    const Vec2 ahead = GainAt({0, 0, 2});
    EXPECT_NEAR(ahead.x, 1, 0.02);
    EXPECT_EQ(ahead.x, ahead.y);
    // Full volume holds up to the near range of 2. Beyond it the gain falls roughly as 2 / 8 =
    // 0.25, and at 41 the source is past its range of 40.
    EXPECT_NEAR(GainAt({0, 0, 8}).x, 0.24, 0.02);
    EXPECT_NEAR(GainAt({0, 0, 41}).x, 0, 1e-4);

    const Vec2 right = GainAt({2, 0, 0});
    EXPECT_GT(right.y, 3 * right.x);
    // Facing along x, the listener has a source on the z axis to the left.
    Object("Ears").SetEuler({0, 90, 0});
    const Vec2 left = GainAt({0, 0, 2});
    EXPECT_GT(left.x, 3 * left.y);

    Use<Audio>().SetListenerVolume(0.5f);
    Use<Audio>().BlendTo(FindAsset<AudioSnapshot>("Quiet"), 0.2f);
    // The listener's 0.5 times the snapshot's 0.2 gives 0.1. The blend takes 0.2 seconds and is
    // over well before the reading.
    EXPECT_NEAR(GainAt(Vec3(0)).x, 0.1, 0.005);
}

TEST_F(AudioTest, PitchZeroIsSilentAndBelowZeroRunsBackwardsWithoutAClick) {
    Record();
    GainAt(Vec3(0));
    source->SetPitch(0);
    RunFor(0.5f);
    EXPECT_NEAR(Heard().x, 0, 1e-4);

    source->SetPitch(-0.5f);
    // Playback had stopped at 0.5. At pitch -0.5 it is back at 0.4 after 0.2 seconds, where the
    // ramp is 0.2, and 0.4 seconds later at 0.2, where the ramp is 0.1.
    RunFor(0.2f);
    EXPECT_NEAR(Heard().x, 0.2, 0.015);
    RunFor(0.4f);
    EXPECT_NEAR(Heard().x, 0.1, 0.015);
    source->Stop();
    // Lets the recorder take in what follows the stop, since a click there would count as well.
    RunFor(0.2f);

    const auto stereo = Provided<Recorder>()->Stereo();
    float largestJump = 0;
    // Two samples back is the same ear. The ramp itself climbs by a tiny step per sample, while a
    // hard cut from 0.25 to silence would be a jump fifty times the limit.
    for (size_t i = 2; i < stereo.size(); ++i)
        largestJump = std::max(largestJump, std::abs(stereo[i] - stereo[i - 2]));
    EXPECT_LT(largestJump, 0.005);
}

TEST_F(AudioTest, MoreSoundsThanVoicesNeverClip) {
    Record();
    for (int i = 0; i < 200; ++i) source->PlayOnce(source->Clip());
    // By now each copy stands at 0.45, and 200 of them would add up to 90. The peak has to stay
    // just below 1.
    RunFor(0.9f);
    EXPECT_THAT(std::ranges::max(Provided<Recorder>()->Stereo()), testing::FloatNear(0.95f, 0.04f));
}

using BuiltSounds = EngineTest;

TEST_F(BuiltSounds, NoneIsSilentOrClipsOrClicksOrLoopsWithASeam) {
    // About one percent of the full 16-bit range.
    constexpr int kNearRest = 330;
    AddYamlFolder(Use<Library>(), InstallFolder() / "data/sounds");
    // Without any clips the loops below would check nothing and the test would pass.
    ASSERT_FALSE(AllAssets<AudioClip>().empty());
    for (const AudioClip* clip : AllAssets<AudioClip>()) {
        for (int take = 0; take < clip->Recipe().takes; ++take) {
            SCOPED_TRACE(clip->FileName(take));
            const std::optional<Samples> read = ReadWav(InstallFolder() / "sounds" / clip->FileName(take));
            ASSERT_TRUE(read);
            const std::int16_t* samples = read->data();
            const int count = static_cast<int>(read->size());
            EXPECT_NEAR(count, clip->Length() * kSampleRate, 1);
            const auto [lowest, highest] = std::minmax_element(samples, samples + count);
            // The lowest sample is negated as an int, so even -32768 has a positive counterpart.
            EXPECT_NEAR(std::max<int>(-*lowest, *highest), clip->Recipe().peak * INT16_MAX, 2);
            if (!clip->Recipe().loop) {
                EXPECT_LT(std::abs(samples[0]), kNearRest);
                EXPECT_LT(std::abs(samples[count - 1]), kNearRest);
                continue;
            }
            int largestNearby = 0;
            for (int i = 1; i < 200; ++i) {
                largestNearby = std::max({largestNearby, std::abs(samples[i] - samples[i - 1]),
                                          std::abs(samples[count - i] - samples[count - i - 1])});
            }
            // When the clip loops, its last sample is followed by its first. That step may be no
            // larger than the largest among the 199 steps at either end.
            EXPECT_LE(std::abs(samples[0] - samples[count - 1]), largestNearby);
        }
    }
}

}  // namespace
}  // namespace hm
