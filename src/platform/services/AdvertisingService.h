#pragma once

#include <memory>
#include <string>

#include "platform/core/Event.h"

namespace hm {

enum class AdvertisementKind { Interstitial, Rewarded };

/// One advertisement, loaded and ready. Its events come on the main thread; none comes after `Destroy`.
class Advertisement {
public:
    virtual ~Advertisement() = default;

    virtual void Show() = 0;
    /// Takes it off the screen if it shows.
    virtual void Destroy() = 0;

    Event<const std::string&> onFailedToShow;  ///< With the reason.
    Event<> onDismissed;
    /// A rewarded advertisement that was watched to its end; comes before `onDismissed`.
    Event<> onRewarded;
};

/// Loads advertisements of one kind. Each load ends in a later frame with one of its two events.
class AdvertisementLoader {
public:
    virtual ~AdvertisementLoader() = default;

    virtual void Load(const std::string& unitId) = 0;

    Event<std::shared_ptr<Advertisement>> onLoaded;
    Event<const std::string&> onFailedToLoad;  ///< With the reason.
};

/// The platform's advertising network.
class AdvertisingService {
public:
    virtual ~AdvertisingService() = default;

    /// The loader's events end with it.
    virtual std::unique_ptr<AdvertisementLoader> CreateLoader(AdvertisementKind kind) = 0;
};

}  // namespace hm
