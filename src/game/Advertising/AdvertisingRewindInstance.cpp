#include "game/Advertising/AdvertisingRewindInstance.h"

#include "platform/core/Build.h"
#include "platform/core/Engine.h"
#include "platform/scene/Type.h"
#include "platform/services/AdvertisingService.h"

namespace hm {

HM_COMPONENT(AdvertisingRewindInstance);

void AdvertisingRewindInstance::Describe(Type<AdvertisingRewindInstance>& type) {
    type.Field("androidRewindID", &AdvertisingRewindInstance::androidRewindID)
        .Field("iOSRewindID", &AdvertisingRewindInstance::iOSRewindID)
        .Field("onStart", &AdvertisingRewindInstance::onStart)
        .Field("onRewindComplete", &AdvertisingRewindInstance::onRewindComplete)
        .Operation("ShowRewardedAd", &AdvertisingRewindInstance::ShowRewardedAd);
}

void AdvertisingRewindInstance::OnCreate() {
    currentRewindAdUnitId = kOnIos ? iOSRewindID : androidRewindID;
    SetupRewardedLoader();
    DropRewardedAd();
    RequestRewardedAd();
}

void AdvertisingRewindInstance::ShowRewardedAd() {
    if (loadedRewardedAd) loadedRewardedAd->Show();
}

void AdvertisingRewindInstance::SetupRewardedLoader() {
    auto* service = Provided<AdvertisingService>();
    rewardedLoader = service ? service->CreateLoader(AdvertisementKind::Rewarded) : nullptr;
    if (!rewardedLoader) return;
    // Subscriptions end with this component, so an answer after its scene has gone does nothing.
    rewardedLoader->onLoaded.Subscribe(*this,
                                       [this](std::shared_ptr<Advertisement> ad) { HandleAdLoaded(ad); });
    rewardedLoader->onFailedToLoad.Subscribe(
        *this, [this](const std::string& message) { HandleAdFailedToLoad(message); });
}

void AdvertisingRewindInstance::DropRewardedAd() {
    if (loadedRewardedAd) loadedRewardedAd->Destroy();
    loadedRewardedAd = nullptr;
    adSpan = nullptr;
}

void AdvertisingRewindInstance::RequestRewardedAd() {
    if (rewardedLoader) rewardedLoader->Load(currentRewindAdUnitId);
}

void AdvertisingRewindInstance::HandleAdLoaded(std::shared_ptr<Advertisement> advertisement) {
    DropRewardedAd();
    loadedRewardedAd = std::move(advertisement);
    if (!loadedRewardedAd) return;
    adSpan = std::make_unique<Lifetime>();
    loadedRewardedAd->onFailedToShow.Subscribe(
        *adSpan, [this](const std::string& message) { HandleAdFailedToShow(message); });
    loadedRewardedAd->onDismissed.Subscribe(*adSpan, [this] { HandleAdDismissed(); });
    loadedRewardedAd->onRewarded.Subscribe(*adSpan, [this] { HandleRewarded(); });
}

void AdvertisingRewindInstance::HandleAdFailedToLoad(const std::string& message) {
    log::Info("HandleRewardedFailedToLoad event received with message: {}", message);
}

void AdvertisingRewindInstance::HandleAdDismissed() {
    DropRewardedAd();
    RequestRewardedAd();
}

void AdvertisingRewindInstance::HandleAdFailedToShow(const std::string& message) {
    log::Info("The rewarded advertisement failed to show: {}", message);
    DropRewardedAd();
    RequestRewardedAd();
}

}  // namespace hm
