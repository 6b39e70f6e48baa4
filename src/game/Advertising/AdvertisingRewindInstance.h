#pragma once

#include <memory>

#include "platform/scene/Component.h"
#include "platform/scene/SceneEvent.h"

namespace hm {

class Advertisement;
class AdvertisementLoader;

/// Keeps one rewarded advertisement loaded and announces the reward. A failed load is not retried.
class AdvertisingRewindInstance final : public Component {
public:
    static void Describe(Type<AdvertisingRewindInstance>& type);

    /// Does nothing while none is loaded.
    void ShowRewardedAd();

    void OnCreate() override;
    void OnStart() override { onStart.Fire(); }

private:
    void SetupRewardedLoader();
    void DropRewardedAd();
    void RequestRewardedAd();
    void HandleAdLoaded(std::shared_ptr<Advertisement> advertisement);
    void HandleAdFailedToLoad(const std::string& message);
    void HandleAdDismissed();
    void HandleAdFailedToShow(const std::string& message);
    void HandleRewarded() { onRewindComplete.Fire(); }

    std::string androidRewindID;
    std::string iOSRewindID;
    SceneEvent onStart;
    SceneEvent onRewindComplete;

    std::unique_ptr<AdvertisementLoader> rewardedLoader;
    std::shared_ptr<Advertisement> loadedRewardedAd;
    std::string currentRewindAdUnitId;
    /// The advertisement's events end with it.
    std::unique_ptr<Lifetime> adSpan;
};

}  // namespace hm
