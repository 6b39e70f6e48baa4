#pragma once

#include "platform/core/Lifetime.h"
#include "platform/services/AdvertisingService.h"

namespace hm {

/// Advertising with no network behind it: every advertisement is the template "Advertisement placeholder",
/// a plainly labelled panel with a countdown. A rewarded one rewards only when its countdown runs out.
class PlaceholderAdvertising final : public AdvertisingService {
public:
    explicit PlaceholderAdvertising(bool available) : available(available) {}

    std::unique_ptr<AdvertisementLoader> CreateLoader(AdvertisementKind kind) override;

private:
    bool available;
};

}  // namespace hm
