/*
 * Counts down in real seconds and tells the callback from `Show` whether the countdown ran out.
 * Running out and closing early both end in `Finish`.
 */
#include "platform/services/AdvertisementPanel.h"

#include "platform/localisation/Localisation.h"
#include "platform/scene/Type.h"
#include "platform/scene/World.h"
#include "platform/widgets/Text.h"

namespace hm {

HM_COMPONENT(AdvertisementPanel);

void AdvertisementPanel::Describe(Type<AdvertisementPanel>& type) {
    type.Field("countdown", &AdvertisementPanel::countdown)
        .Field("seconds", &AdvertisementPanel::seconds, NotNegative)
        .Operation("Close", &AdvertisementPanel::Close);
}

void AdvertisementPanel::Show(bool rewarded, std::function<void(bool watched)> closed) {
    rewarding = rewarded;
    onClosed = std::move(closed);
    Start(CountDown());
}

Routine AdvertisementPanel::CountDown() {
    // With `seconds` at 5 the texts show 5, 4, 3, 2, 1; at 0 the panel finishes without a text.
    for (int left = seconds; left > 0; --left) {
        if (countdown)
            countdown->SetText(
                Localisation::Format(rewarding ? "Advertisement Countdown" : "Advertisement Closing", left));
        co_await RealSeconds(1);
    }
    Finish(true);
}

void AdvertisementPanel::Finish(bool watched) {
    if (!onClosed) return;
    Destroy(Object());
    // The callback is emptied before it runs, so a further `Finish` returns at the check above.
    std::exchange(onClosed, nullptr)(watched);
}

}  // namespace hm
