#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace hm {

enum class ConsentStatus { Unknown, NotRequired, Required, Obtained };

struct ConsentRequest {
    bool tagForUnderAgeOfConsent = false;
    /// Devices, by their hashed identifiers, that answer as if they stood in the European Economic Area,
    /// where consent is required.
    std::vector<std::string> testDeviceHashedIds;
};

/// The form that asks the player's consent to advertising.
class ConsentForm {
public:
    virtual ~ConsentForm() = default;
    /// `closed` gets an empty error once the player has answered.
    virtual void Show(std::function<void(const std::string& error)> closed) = 0;
};

/// Whether the player must consent to advertising, and the form that asks. Every answer comes on the main
/// thread, in a later frame; an empty `error` means success.
class ConsentService {
public:
    virtual ~ConsentService() = default;

    virtual void RequestConsentInfoUpdate(const ConsentRequest& request,
                                          std::function<void(const std::string& error)> done) = 0;
    /// Known after an update.
    virtual bool IsConsentFormAvailable() const = 0;
    virtual ConsentStatus Status() const = 0;
    virtual void LoadForm(
        std::function<void(std::shared_ptr<ConsentForm>, const std::string& error)> done) = 0;
};

}  // namespace hm
