/*
 * Carries the load, keep and drop cycle of one advertisement: Setup makes the loader, Request asks
 * it for an advertisement, and Keep stores what arrived. Setup has to come first, because Request
 * does nothing without a loader.
 */
#include "game/Advertising/AdvertisementSlot.h"

#include "platform/core/Engine.h"

namespace hm {

void AdvertisementSlot::Setup(const Lifetime& owner, AdvertisementKind kind, Loaded onLoaded,
                              FailedToLoad onFailed) {
    auto* service = Provided<AdvertisingService>();
    loader = service ? service->CreateLoader(kind) : nullptr;
    if (!loader) return;
    loader->onLoaded.Subscribe(owner, std::move(onLoaded));
    loader->onFailedToLoad.Subscribe(owner, std::move(onFailed));
}

void AdvertisementSlot::Drop() {
    if (loaded) loaded->Destroy();
    loaded = nullptr;
    span = nullptr;
}

void AdvertisementSlot::Request(const std::string& unitId) {
    if (loader) loader->Load(unitId);
}

const Lifetime& AdvertisementSlot::Keep(std::shared_ptr<Advertisement> advertisement) {
    // Ends the previous advertisement's event span before the new one is stored.
    Drop();
    loaded = std::move(advertisement);
    span = std::make_unique<Lifetime>();
    return *span;
}

}  // namespace hm
