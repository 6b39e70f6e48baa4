/*
 * Loads a rewarded advertisement as soon as the component is created, shows it on demand, and
 * fires onRewindComplete when its reward event arrives. Dismissal and a failure to show both drop
 * the used advertisement and request another under the same unit id. The slot holds the loader and
 * the advertisement between these steps.
 */
#include "game/Advertising/AdvertisingRewindInstance.h"

#include "platform/core/Build.h"
#include "platform/core/Log.h"
#include "platform/scene/Type.h"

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
    // The id is chosen first, because the request at the end of this method reads it.
    currentRewindAdUnitId = kOnIos ? iOSRewindID : androidRewindID;
    SetupRewardedLoader();
    DropRewardedAd();
    RequestRewardedAd();
}

void AdvertisingRewindInstance::ShowRewardedAd() {
    if (Advertisement* advertisement = rewarded.Current()) advertisement->Show();
}

void AdvertisingRewindInstance::SetupRewardedLoader() {
    rewarded.Setup(
        *this, AdvertisementKind::Rewarded,
        [this](std::shared_ptr<Advertisement> ad) { HandleAdLoaded(std::move(ad)); },
        [this](const std::string& message) { HandleAdFailedToLoad(message); });
}

void AdvertisingRewindInstance::HandleAdLoaded(std::shared_ptr<Advertisement> advertisement) {
    if (!advertisement) return;
    // Taken before the move, after which `advertisement` is empty and the slot owns the object.
    Advertisement& ad = *advertisement;
    const Lifetime& span = rewarded.Keep(std::move(advertisement));
    ad.onFailedToShow.Subscribe(span, [this](const std::string& message) { HandleAdFailedToShow(message); });
    ad.onDismissed.Subscribe(span, [this] { HandleAdDismissed(); });
    // The reward is announced from this event alone; a dismissal merely fetches the next
    // advertisement.
    ad.onRewarded.Subscribe(span, [this] { HandleRewarded(); });
}

void AdvertisingRewindInstance::HandleAdFailedToLoad(const std::string& message) {
    // Nothing is requested here, so the slot stays empty after a failed load.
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
