#pragma once

#include "game/Advertising/AdvertisementSlot.h"
#include "platform/scene/Component.h"

namespace hm {

/// Keeps one interstitial advertisement loaded, and loads the next as soon as one is used up. A failed load
/// is not retried until `Initialize` runs again.
class Advertising final : public Component {
public:
    static void Describe(Type<Advertising>& type);

    /// The live instance, else the first found in the scene; null when there is none.
    static Advertising* Instance();

    void Initialize();
    /// Does nothing while none is loaded.
    void ShowInterstitialAdvertising();
    void DestroyAllAdvertising() { DropInterstitialAd(); }
    bool HasInterstitial() const { return interstitial.Current() != nullptr; }

    void OnCreate() override;

private:
    void SetupInterstitialLoader();
    void DropInterstitialAd() { interstitial.Drop(); }
    void RequestInterstitialAd() { interstitial.Request(currentAdUnitId); }
    void HandleInterstitialLoaded(std::shared_ptr<Advertisement> advertisement);
    void HandleInterstitialFailedToLoad(const std::string& message);
    void HandleInterstitialFailedToShow(const std::string& message);
    void HandleInterstitialDismissed();

    std::string androidAdUnitId;
    std::string iOSAdUnitId;

    AdvertisementSlot interstitial;
    std::string currentAdUnitId;
};

}  // namespace hm
