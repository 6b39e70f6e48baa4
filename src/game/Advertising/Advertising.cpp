/*
 * Runs the cycle of an interstitial advertisement. Initialize makes the loader and sends the first
 * request, a loaded advertisement goes into the slot, and its dismissal or its failure to show
 * drops it and requests the next. OnCreate has to run before Initialize, because it picks the unit
 * id that the requests use.
 */
#include "game/Advertising/Advertising.h"

#include "platform/core/Build.h"
#include "platform/core/Log.h"
#include "platform/scene/Type.h"
#include "platform/scene/World.h"

namespace hm {
namespace {

Ref<Advertising>& Stored() {
    // A static inside the function is built on the first call, so it does not depend on the order
    // in which other files' globals are built.
    static Ref<Advertising> instance;
    return instance;
}

}  // namespace

HM_COMPONENT(Advertising);

void Advertising::Describe(Type<Advertising>& type) {
    type.Field("androidAdUnitId", &Advertising::androidAdUnitId)
        .Field("iOSAdUnitId", &Advertising::iOSAdUnitId)
        .Operation("Initialize", &Advertising::Initialize)
        .Operation("ShowInterstitialAdvertising", &Advertising::ShowInterstitialAdvertising)
        .Operation("DestroyAllAdvertising", &Advertising::DestroyAllAdvertising);
}

Advertising* Advertising::Instance() {
    // A destroyed instance reads as missing, so it is looked up again.
    if (!Stored()) Stored() = FindFirst<Advertising>();
    return Stored();
}

void Advertising::OnCreate() {
    // The instance created last takes the place of an earlier one.
    Stored() = this;
    currentAdUnitId = kOnIos ? iOSAdUnitId : androidAdUnitId;
}

void Advertising::Initialize() {
    // The loader is made before the request, which the slot would otherwise ignore.
    SetupInterstitialLoader();
    DropInterstitialAd();
    RequestInterstitialAd();
}

void Advertising::ShowInterstitialAdvertising() {
    if (Advertisement* advertisement = interstitial.Current()) advertisement->Show();
}

void Advertising::SetupInterstitialLoader() {
    interstitial.Setup(
        *this, AdvertisementKind::Interstitial,
        [this](std::shared_ptr<Advertisement> ad) { HandleInterstitialLoaded(std::move(ad)); },
        [this](const std::string& message) { HandleInterstitialFailedToLoad(message); });
}

void Advertising::HandleInterstitialLoaded(std::shared_ptr<Advertisement> advertisement) {
    if (!advertisement) return;
    // The reference is taken before the move below empties the pointer; the slot then owns the
    // object.
    Advertisement& ad = *advertisement;
    const Lifetime& span = interstitial.Keep(std::move(advertisement));
    ad.onFailedToShow.Subscribe(
        span, [this](const std::string& message) { HandleInterstitialFailedToShow(message); });
    ad.onDismissed.Subscribe(span, [this] { HandleInterstitialDismissed(); });
}

void Advertising::HandleInterstitialFailedToLoad(const std::string& message) {
    log::Info("HandleInterstitialFailedToLoad event received with message: {}", message);
}

void Advertising::HandleInterstitialFailedToShow(const std::string& message) {
    log::Info("The interstitial advertisement failed to show: {}", message);
    // Dropping first leaves the slot empty until the next load, so a show request in between does
    // nothing.
    DropInterstitialAd();
    RequestInterstitialAd();
}

void Advertising::HandleInterstitialDismissed() {
    DropInterstitialAd();
    RequestInterstitialAd();
}

}  // namespace hm
