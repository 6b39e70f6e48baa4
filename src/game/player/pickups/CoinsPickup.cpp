/*
 * Pays a random number of coins into the shop's balance when the object is used, then announces
 * the amount on the HUD, reports it to analytics and destroys the object. The amount is rolled
 * once, so all three receive the same number.
 */
#include "game/HUDManager/GlobalHUD.h"
#include "game/HUDManager/HUDManager.h"
#include "game/Shop/MoneyManager.h"
#include "game/Social/AnalyticsStatus.h"
#include "game/core/ItemInfo.h"
#include "platform/audio/AudioSource.h"
#include "platform/core/Random.h"
#include "platform/localisation/Localisation.h"
#include "platform/physics/Collider.h"
#include "platform/render/MeshRenderer.h"
#include "platform/scene/Type.h"
#include "platform/scene/World.h"

namespace hm {
namespace {

/// A handful of coins for the shop's balance.
class CoinsPickup final : public ItemInfo {
public:
    static void Describe(Type<CoinsPickup>& type) {
        type.Base<ItemInfo>()
            .Field("minCoins", &CoinsPickup::minCoins, NotNegative)
            .Field("maxCoins", &CoinsPickup::maxCoins, NotNegative)
            .Field("sound", &CoinsPickup::sound);
    }

    void Interact(SceneObject&) override {
        // The object outlives its use by the length of the sound, so its shape and its looks are
        // switched off first.
        if (auto* collider = Object().Get<Collider>()) collider->SetEnabled(false);
        if (auto* meshRenderer = Object().Get<MeshRenderer>()) meshRenderer->SetEnabled(false);
        if (auto* audioSource = Object().Get<AudioSource>()) audioSource->PlayOnce(sound);

        // With the defaults 5 and 25 this gives 5 to 24 coins.
        const int coins = Random::Range(minCoins, maxCoins);
        MoneyManager::AddMoney(coins);
        if (HUDManager* hud = GlobalHUD::HUDManager())
            hud->TextNotification(Localisation::Format("Coins Pickup", coins));
        AnalyticsStatus::Send("earn_virtual_currency",
                              {{"value", coins}, {"virtual_currency_name", "Coins"}, {"Origin", "Pickup"}});
        // The audio source sits on this object, so the object has to last as long as the clip.
        // Without a clip the delay is 0.
        Destroy(Object(), sound ? sound->Length() : 0);
    }

private:
    int minCoins = 5;
    int maxCoins = 25;  ///< Never reached.
    const AudioClip* sound = nullptr;
};

}  // namespace

HM_COMPONENT(CoinsPickup);

}  // namespace hm
