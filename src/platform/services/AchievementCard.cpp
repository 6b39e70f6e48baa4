/*
 * Fills whichever parts a card has from an achievement's description and its percentage.
 */
#include "platform/services/AchievementCard.h"

#include "platform/scene/Type.h"
#include "platform/services/AchievementDescription.h"
#include "platform/widgets/Image.h"
#include "platform/widgets/Text.h"

namespace hm {

HM_COMPONENT(AchievementCard);

void AchievementCard::Describe(Type<AchievementCard>& type) {
    type.Field("title", &AchievementCard::title)
        .Field("text", &AchievementCard::text)
        .Field("icon", &AchievementCard::icon)
        .Field("whileLocked", &AchievementCard::whileLocked)
        .Field("whileUnlocked", &AchievementCard::whileUnlocked)
        .Field("whileCounting", &AchievementCard::whileCounting)
        .Field("count", &AchievementCard::count)
        .Field("bar", &AchievementCard::bar);
}

void AchievementCard::Show(const AchievementDescription& description, double percent) {
    const bool unlocked = percent >= 100;
    // Clamped for the count and the bar, so 150 percent of 10 steps still reads "10 / 10".
    const float share = Clamp01(static_cast<float>(percent / 100));
    if (title) title->SetTerm(description.title);
    if (text) text->SetTerm(description.text);
    if (icon) icon->SetSprite(description.icon);
    if (whileLocked) whileLocked->SetActive(!unlocked);
    if (whileUnlocked) whileUnlocked->SetActive(unlocked);
    // An achievement without steps has nothing to count, so this part stays hidden for it even
    // while locked.
    if (whileCounting) whileCounting->SetActive(!unlocked && description.steps > 0);
    // The steps done are worked back from the percentage and rounded to the nearest: 25 percent of
    // 10 is 2.5 and shows as "3 / 10".
    if (count)
        count->SetText(fmt::format("{} / {}", std::lround(share * description.steps), description.steps));
    if (bar) bar->SetFillAmount(share);
}

}  // namespace hm
