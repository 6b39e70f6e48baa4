/*
 * Runs interstitial and rewarded advertisements through local services in a small scene built from
 * text. Each test asks a component to load or show something, advances frames or seconds so that
 * the answer can arrive, and then looks for the placeholder panel or for what the completion event
 * switched on. The fixture provides the services before it loads the scene, so they are in place
 * when the scene's components first run.
 */
#include "game/Advertising/Advertising.h"

#include "backends/services/LocalServices.h"
#include "game/Advertising/AdvertisingRewindInstance.h"
#include "platform/scene/Scenes.h"
#include "platform/services/AdvertisementPanel.h"
#include "platform/widgets/CanvasGroup.h"
#include "support/ProfileTest.h"

namespace hm {
namespace {

// The panel lasts 2 seconds, and the waits in the tests are chosen around that. Rewards starts
// inactive, so finding it active shows that onRewindComplete has fired.
constexpr const char* kData = R"(
language en: English
terms Advertising: {Advertisement Countdown: {en: "{0}"}, Advertisement Closing: {en: "{0}"}}
template Advertisement placeholder: {AdvertisementPanel: {seconds: 2}}
scene Test:
  - {name: Advertising, Advertising: {androidAdUnitId: unit}}
  - name: Rewarded
    AdvertisingRewindInstance: {androidRewindID: unit, onRewindComplete: [[Rewards, SetActive, true]]}
  - {name: Rewards, active: false}
  - name: Cover
    Widget: {}
    CanvasGroup: {}
    AdvertisingHelper: {maxTimerToFadeAdvertisingPanel: 1}
    children: [{name: Text, Widget: {}, CanvasGroup: {}}]
scene Elsewhere: [{name: Nothing}]
)";

class AdvertisingTest : public ProfileTest {
protected:
    AdvertisingTest() {
        ProvideLocalServices(folder / "cloud", false);
        LoadScene(kData);
    }

    static Advertising& Interstitial() { return *Advertising::Instance(); }
    // Searches the world at every call, so a null result means that no panel is there at that
    // moment.
    static AdvertisementPanel* Shown() {
        SceneObject* panel = Use<World>().FindObject("Advertisement placeholder");
        return panel ? panel->Get<AdvertisementPanel>() : nullptr;
    }
};

TEST_F(AdvertisingTest, AnInterstitialIsShownOnlyOnceLoadedAndTheNextLoadsAsSoonAsItIsUsed) {
    Step();
    Interstitial().ShowInterstitialAdvertising();
    Interstitial().Initialize();
    // The load that Initialize began has had no time to finish, so this request shows nothing
    // either.
    Interstitial().ShowInterstitialAdvertising();
    Step();
    EXPECT_EQ(Shown(), nullptr);

    RunFor(0.3f);
    ASSERT_TRUE(Interstitial().HasInterstitial());
    Interstitial().ShowInterstitialAdvertising();
    Step();
    ASSERT_NE(Shown(), nullptr);
    Shown()->Close();
    Step();
    EXPECT_EQ(Shown(), nullptr);
    // Showing uses up the loaded advertisement; the next arrives within 0.3 seconds without a
    // second Initialize.
    EXPECT_FALSE(Interstitial().HasInterstitial());
    RunFor(0.3f);
    EXPECT_TRUE(Interstitial().HasInterstitial());
}

TEST_F(AdvertisingTest, ARewardedAdvertisementPaysOnlyWhenWatchedToItsEnd) {
    auto& rewarded = Get<AdvertisingRewindInstance>("Rewarded");
    RunFor(0.3f);
    rewarded.ShowRewardedAd();
    Step();
    ASSERT_NE(Shown(), nullptr);
    // Closed one step after opening, well short of 2 seconds, so no reward is due.
    Shown()->Close();
    RunFor(0.3f);
    EXPECT_FALSE(Object("Rewards").IsActive());

    rewarded.ShowRewardedAd();
    // 2.5 seconds outlast the panel's 2, so it ends by itself and pays.
    RunFor(2.5f);
    EXPECT_EQ(Shown(), nullptr);
    EXPECT_TRUE(Object("Rewards").IsActive());
}

TEST_F(AdvertisingTest, AnswersThatArriveAfterTheSceneHasGoneDoNothing) {
    RunFor(0.3f);
    // One load is under way and one advertisement shows as the scene goes.
    Interstitial().Initialize();
    Get<AdvertisingRewindInstance>("Rewarded").ShowRewardedAd();
    Step();
    ASSERT_TRUE(Scenes::LoadNow("Elsewhere"));
    // Long enough for both the load and the 2 second advertisement to have ended.
    RunFor(3);
    EXPECT_EQ(Advertising::Instance(), nullptr);
    EXPECT_EQ(Shown(), nullptr);
}

TEST_F(AdvertisingTest, TheCoverStopsTouchesUntilItsTimeIsUpAndThenFades) {
    auto& cover = Get<CanvasGroup>("Cover");
    // The cover's timer is 1 second: touches are blocked at 0.5 and let through at 1.1, and by 4.3
    // the cover and its child text have both faded out.
    RunFor(0.5f);
    EXPECT_TRUE(cover.blocksTouches);
    RunFor(0.6f);
    EXPECT_FALSE(cover.blocksTouches);
    RunFor(3.2f);
    EXPECT_FLOAT_EQ(cover.alpha, 0);
    EXPECT_FLOAT_EQ(Get<CanvasGroup>("Cover/Text").alpha, 0);
}

}  // namespace
}  // namespace hm
