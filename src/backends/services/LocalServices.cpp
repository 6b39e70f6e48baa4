/*
 * Creates the services of this device and registers each under its interface. Being offline leaves
 * none of them out: it is handed on as unavailability, which each service deals with itself. Game
 * services and consent keep a reference to the profile store, which must therefore outlive them.
 */
#include "backends/services/LocalServices.h"

#include "backends/json/JsonStore.h"
#include "backends/services/FileAnalytics.h"
#include "backends/services/FolderCloud.h"
#include "backends/services/LocalConsent.h"
#include "backends/services/LocalGameServices.h"
#include "backends/services/PlaceholderAdvertising.h"
#include "platform/core/Engine.h"

namespace hm {

void ProvideLocalServices(const std::filesystem::path& cloud, bool offline) {
    Store& profile = *Provided<Store>();
    Provide<GameServices>(std::make_unique<LocalGameServices>(profile, OpenStore(cloud), !offline));
    // Opens the folder a second time, since each of the two services owns its store.
    Provide<CloudStore>(std::make_unique<FolderCloud>(OpenStore(cloud), !offline));
    // A profile that another game has open gets no line from this one.
    Provide<AnalyticsService>(
        std::make_unique<FileAnalytics>(profile.Folder(), !offline && !profile.IsLockedOut()));
    Provide<AdvertisingService>(std::make_unique<PlaceholderAdvertising>(!offline));
    Provide<ConsentService>(std::make_unique<LocalConsent>(profile, !offline));
}

}  // namespace hm
