/*
 * Asks the consent service for an update at start, loads the consent form if one is available, and
 * shows it while the status is Required. Closing the form loads it again, so the loop runs until
 * the status is no longer Required or a step reports an error.
 */
#include "game/Advertising/ConsentManager.h"

#include "platform/core/Engine.h"
#include "platform/scene/Type.h"
#include "platform/services/ConsentService.h"

namespace hm {

HM_COMPONENT(ConsentManager);

void ConsentManager::Describe(Type<ConsentManager>& type) {
    type.Field("testDeviceHashedId", &ConsentManager::testDeviceHashedId);
}

void ConsentManager::OnStart() {
    auto* consent = Provided<ConsentService>();
    if (!consent) return;
    ConsentRequest request{.tagForUnderAgeOfConsent = false};
    // An empty id adds no test device to the request.
    if (!testDeviceHashedId.empty()) request.testDeviceHashedIds.push_back(testDeviceHashedId);
    // Every answer is dropped once this component has gone with its scene.
    consent->RequestConsentInfoUpdate(request, [self = Ref<ConsentManager>(this)](const std::string& error) {
        if (!self) return;
        if (!error.empty()) return log::Error("Consent could not be updated: {}", error);
        if (Provided<ConsentService>()->IsConsentFormAvailable()) self->LoadForm();
    });
}

void ConsentManager::LoadForm() {
    Provided<ConsentService>()->LoadForm(
        [self = Ref<ConsentManager>(this)](std::shared_ptr<ConsentForm> form, const std::string& error) {
            if (!self) return;
            if (!error.empty() || !form) return log::Error("The consent form could not be loaded: {}", error);
            // The member keeps the form owned after this callback returns, while it is on the
            // screen.
            self->_consentForm = std::move(form);
            if (Provided<ConsentService>()->Status() != ConsentStatus::Required) return;
            self->_consentForm->Show([self](const std::string& closedError) {
                if (!self) return;
                if (!closedError.empty()) return log::Error("The consent form failed: {}", closedError);
                // Loading again also checks the status again: the new form is shown if consent is
                // still required, and otherwise just kept.
                self->LoadForm();
            });
        });
}

}  // namespace hm
