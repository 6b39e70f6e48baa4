#pragma once

#include "platform/core/Lifetime.h"
#include "platform/services/ConsentService.h"
#include "platform/store/Store.h"

namespace hm {

/// Consent on this device. The device stands outside the European Economic Area, and so needs no consent,
/// unless a request lists it as a test device; its hashed identifier is logged at each update. The answer,
/// given on the template "Consent form", is kept in the profile.
class LocalConsent final : public ConsentService, private Lifetime {
public:
    static constexpr std::string_view kFileName = "Consent.save";

    LocalConsent(Store& profile, bool available) : profile(profile), available(available) {}

    /// Stays the same for one profile folder.
    std::string DeviceHashedId() const;

    void RequestConsentInfoUpdate(const ConsentRequest& request,
                                  std::function<void(const std::string& error)> done) override;
    bool IsConsentFormAvailable() const override { return updated; }
    ConsentStatus Status() const override;
    void LoadForm(std::function<void(std::shared_ptr<ConsentForm>, const std::string& error)> done) override;

private:
    class Form;

    Store& profile;
    bool available;
    bool updated = false;
    bool inEconomicArea = false;
};

}  // namespace hm
