/*
 * Answers consent questions from local state, after a short delay in real time. An update has to
 * succeed first: until it does, the status is Unknown and no form can be loaded. A loaded form
 * shows a panel, saves the player's choice in the profile and reports back, and the status is read
 * from that saved choice afterwards.
 */
#include "backends/services/LocalConsent.h"

#include <algorithm>

#include <fmt/core.h>

#include "backends/services/LocalServices.h"
#include "platform/core/Log.h"
#include "platform/core/Scheduler.h"
#include "platform/scene/Template.h"
#include "platform/scene/World.h"
#include "platform/services/ConsentPanel.h"

namespace hm {
namespace {

constexpr std::string_view kAnswerKey = "PersonalisedAdvertising";

}  // namespace

class LocalConsent::Form final : public ConsentForm, public Lifetime {
public:
    explicit Form(LocalConsent& owner) : owner(&owner, owner) {}

    void Show(std::function<void(const std::string& error)> closed) override {
        if (panel) return Later([closed] { closed("the form shows already"); });
        const Template source = Template::Find("Consent form");
        if (!source.Get<ConsentPanel>())
            return Later([closed] { closed("the game data has no consent form"); });
        panel = source.Instantiate();
        panel->Get<ConsentPanel>()->Show([self = Ref<Form>(this), closed](bool agreed) {
            // If the form or its service has gone by the time the player answers, the answer is
            // neither stored nor reported.
            if (!self || !self->owner) return;
            const bool kept = self->owner->profile.File(kFileName).Save(kAnswerKey, agreed);
            closed(kept ? "" : "the answer could not be stored");
        });
    }

private:
    void Later(std::function<void()> call) { Delay(*this, kServiceLatency, std::move(call), Timeline::Real); }

    Ref<LocalConsent> owner;
    Ref<SceneObject> panel;
};

std::string LocalConsent::DeviceHashedId() const {
    // FNV-1a of the profile folder's name.
    std::uint64_t hash = 0xcbf29ce484222325;
    // The bytes are read as unsigned: a negative char would be sign-extended to 64 bits and change
    // the upper half of the hash.
    for (const unsigned char letter : profile.Folder().filename().string())
        hash = (hash ^ letter) * 0x100000001b3;
    return fmt::format("{:016X}", hash);
}

void LocalConsent::RequestConsentInfoUpdate(const ConsentRequest& request,
                                            std::function<void(const std::string& error)> done) {
    log::Info("Consent: this device's hashed identifier is {}", DeviceHashedId());
    // Looked up before the delay, so that only the result is captured and not the caller's
    // request, which may be gone by then.
    const bool listed =
        std::ranges::find(request.testDeviceHashedIds, DeviceHashedId()) != request.testDeviceHashedIds.end();
    Delay(
        *this, kServiceLatency,
        [this, listed, done] {
            if (!available) return done("no network is reachable");
            updated = true;
            inEconomicArea = listed;
            done("");
        },
        Timeline::Real);
}

ConsentStatus LocalConsent::Status() const {
    if (!updated) return ConsentStatus::Unknown;
    // The presence of an answer counts, not its value, so a stored refusal is Obtained too. It is
    // tested before the area, so an answered device is not asked again.
    if (profile.File(kFileName).Has(kAnswerKey)) return ConsentStatus::Obtained;
    return inEconomicArea ? ConsentStatus::Required : ConsentStatus::NotRequired;
}

void LocalConsent::LoadForm(
    std::function<void(std::shared_ptr<ConsentForm>, const std::string& error)> done) {
    Delay(
        *this, kServiceLatency,
        [this, done] {
            // Tested when the delay ends, not at the call, so an update that completes in between
            // still counts.
            if (!available || !updated)
                return done(nullptr, available ? "no update came first" : "no network is reachable");
            done(std::make_shared<Form>(*this), "");
        },
        Timeline::Real);
}

}  // namespace hm
