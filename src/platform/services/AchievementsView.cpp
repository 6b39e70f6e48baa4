/*
 * Lists the whole catalogue of achievements with the player's progress, and reports back once when
 * closed.
 */
#include "platform/services/AchievementsView.h"

#include <algorithm>

#include "platform/scene/Type.h"
#include "platform/scene/World.h"
#include "platform/services/AchievementCard.h"
#include "platform/services/AchievementDescription.h"
#include "platform/widgets/Text.h"

namespace hm {

HM_COMPONENT(AchievementsView);

void AchievementsView::Describe(Type<AchievementsView>& type) {
    type.Field("card", &AchievementsView::card)
        .Field("cards", &AchievementsView::cards)
        .Field("summary", &AchievementsView::summary)
        .Field("whileSignedOut", &AchievementsView::whileSignedOut)
        .Operation("Close", &AchievementsView::Close);
}

void AchievementsView::Show(const std::vector<AchievementProgress>& progress, bool signedIn,
                            std::function<void()> closed) {
    onClosed = std::move(closed);
    const auto catalogue = AllAssets<AchievementDescription>();
    int unlocked = 0;
    for (const AchievementDescription* description : catalogue) {
        // The catalogue leads, not the progress: an achievement with no progress entry shows as 0
        // percent, and an entry unknown to the catalogue is ignored.
        const auto known = std::ranges::find(progress, description->Name(), &AchievementProgress::ID);
        const double percent = known == progress.end() ? 0 : known->percentCompleted;
        // Counted before the check below, so the summary is right even when no cards can be made.
        unlocked += percent >= 100;
        // Asking the prototype first ensures that the instance has the card component used next.
        if (!cards || !card.Get<AchievementCard>()) continue;
        card.Instantiate(cards)->Get<AchievementCard>()->Show(*description, percent);
    }
    if (summary) summary->SetText(fmt::format("{} / {}", unlocked, catalogue.size()));
    if (whileSignedOut) whileSignedOut->SetActive(!signedIn);
}

void AchievementsView::Close() {
    Destroy(Object());
    // Destruction waits until the end of the frame, so members are still valid here. The callback
    // is cleared before it runs, so closing again does not repeat it.
    if (onClosed) std::exchange(onClosed, nullptr)();
}

}  // namespace hm
