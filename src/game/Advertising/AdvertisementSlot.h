#pragma once

#include <functional>
#include <memory>
#include <string>

#include "platform/services/AdvertisingService.h"

namespace hm {

/// Keeps at most one advertisement of a kind loaded for a component: its loader, the loaded advertisement and
/// the span of that advertisement's events. The loader's answers are tied to the component, so an answer that
/// arrives after it has gone with its scene does nothing.
class AdvertisementSlot {
public:
    using Loaded = std::function<void(std::shared_ptr<Advertisement>)>;
    using FailedToLoad = std::function<void(const std::string& message)>;

    /// Makes a new loader. Without an advertising service there is none, and nothing ever loads.
    void Setup(const Lifetime& owner, AdvertisementKind kind, Loaded loaded, FailedToLoad failed);
    /// Destroys the loaded advertisement, if any.
    void Drop();
    void Request(const std::string& unitId);
    /// Keeps `advertisement` in place of any other. Subscribe its events to the span returned: they end when
    /// it is dropped.
    const Lifetime& Keep(std::shared_ptr<Advertisement> advertisement);

    Advertisement* Current() const { return loaded.get(); }

private:
    std::unique_ptr<AdvertisementLoader> loader;
    std::shared_ptr<Advertisement> loaded;
    std::unique_ptr<Lifetime> span;
};

}  // namespace hm
