/*
 * Forwards a scene's show and destroy operations to the Advertising instance. The instance is
 * looked up at each call, so the scene object holds no reference to it, and without an instance
 * both operations do nothing.
 */
#include "game/Advertising/Advertising.h"
#include "platform/scene/Type.h"

namespace hm {

/// The scenes' way to the interstitial advertisement, which lives on across them.
class AdvertisingManager final : public Component {
public:
    static void Describe(Type<AdvertisingManager>& type) {
        type.Operation("ShowInterstitialAds", &AdvertisingManager::ShowInterstitialAds)
            .Operation("DestroyAllAdvertising", &AdvertisingManager::DestroyAllAdvertising);
    }

    void ShowInterstitialAds() {
        if (Advertising* advertising = Advertising::Instance()) advertising->ShowInterstitialAdvertising();
    }

    void DestroyAllAdvertising() {
        if (Advertising* advertising = Advertising::Instance()) advertising->DestroyAllAdvertising();
    }
};

HM_COMPONENT(AdvertisingManager);

}  // namespace hm
