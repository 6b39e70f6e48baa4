/*
 * Imitates an advertising network with a panel from the game data. A loader waits out the delay,
 * then raises either an error or a fresh advertisement, which can be shown once. When the panel
 * reports its end, the advertisement raises the reward, if one was earned, and then the dismissal.
 */
#include "backends/services/PlaceholderAdvertising.h"

#include "backends/services/LocalServices.h"
#include "platform/core/Scheduler.h"
#include "platform/scene/Template.h"
#include "platform/scene/World.h"
#include "platform/services/AdvertisementPanel.h"

namespace hm {
namespace {

class PlaceholderAdvertisement final : public Advertisement,
                                       public Lifetime,
                                       public std::enable_shared_from_this<PlaceholderAdvertisement> {
public:
    explicit PlaceholderAdvertisement(AdvertisementKind kind) : kind(kind) {}
    ~PlaceholderAdvertisement() override { Destroy(); }

    void Show() override {
        if (panel) return onFailedToShow.Raise("it shows already");
        if (shown) return onFailedToShow.Raise("it has been shown");
        const Template source = Template::Find("Advertisement placeholder");
        if (!source.Get<AdvertisementPanel>())
            return onFailedToShow.Raise("the game data has no placeholder");
        // Set only once the template is found, so a failure above does not use the advertisement
        // up.
        shown = true;
        panel = source.Instantiate();
        // Held while its events are raised, since a listener may let go of it.
        const bool rewarded = kind == AdvertisementKind::Rewarded;
        panel->Get<AdvertisementPanel>()->Show(
            rewarded, [weak = weak_from_this(), watch = MakeWatch(), rewarded](bool watched) {
                // The weak pointer keeps the panel's callback from prolonging the advertisement's
                // life; the lock holds it until both events are raised. The watch is asked again
                // before the second, since a listener to the reward may have called Destroy.
                const auto self = weak.lock();
                if (!self || !watch.IsAlive()) return;
                if (watched && rewarded) self->onRewarded.Raise();
                if (watch.IsAlive()) self->onDismissed.Raise();
            });
    }

    void Destroy() override {
        // Qualified because the member of the same name hides the free function. Clearing `panel`
        // afterwards lets the destructor call this again without harm.
        if (panel) hm::Destroy(*panel);
        panel = nullptr;
        EndTies();
    }

private:
    AdvertisementKind kind;
    Ref<SceneObject> panel;
    bool shown = false;
};

class PlaceholderLoader final : public AdvertisementLoader, private Lifetime {
public:
    PlaceholderLoader(AdvertisementKind kind, bool available) : kind(kind), available(available) {}

    void Load(const std::string& unitId) override {
        // The identifier is captured by copy, as the caller's string may be gone when the delay
        // ends.
        Delay(
            *this, kServiceLatency,
            [this, unitId] {
                if (!available) return onFailedToLoad.Raise("no network is reachable");
                if (unitId.empty()) return onFailedToLoad.Raise("the unit has no identifier");
                // Shared ownership is required here: without it weak_from_this in Show would be
                // empty, and neither reward nor dismissal would be raised.
                onLoaded.Raise(std::make_shared<PlaceholderAdvertisement>(kind));
            },
            Timeline::Real);
    }

private:
    AdvertisementKind kind;
    bool available;
};

}  // namespace

std::unique_ptr<AdvertisementLoader> PlaceholderAdvertising::CreateLoader(AdvertisementKind kind) {
    return std::make_unique<PlaceholderLoader>(kind, available);
}

}  // namespace hm
