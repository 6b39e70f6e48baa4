#pragma once

#include "game/Advertising/AdvertisementSlot.h"
#include "platform/scene/Component.h"
#include "platform/scene/SceneEvent.h"

namespace hm {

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
    void DropRewardedAd() { rewarded.Drop(); }
    void RequestRewardedAd() { rewarded.Request(currentRewindAdUnitId); }
    void HandleAdLoaded(std::shared_ptr<Advertisement> advertisement);
    void HandleAdFailedToLoad(const std::string& message);
    void HandleAdDismissed();
    void HandleAdFailedToShow(const std::string& message);
    void HandleRewarded() { onRewindComplete.Fire(); }

    std::string androidRewindID;
    std::string iOSRewindID;
    SceneEvent onStart;
    SceneEvent onRewindComplete;

    AdvertisementSlot rewarded;
    std::string currentRewindAdUnitId;
};

}  // namespace hm
