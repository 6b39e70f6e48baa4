/*
 * Registers achievements as a kind of asset and maps their data fields, checking that both texts
 * are terms and the step count is not negative.
 */
#include "platform/services/AchievementDescription.h"

#include "platform/localisation/Localisation.h"

namespace hm {

HM_ASSET(AchievementDescription, "achievement");

void AchievementDescription::Describe(Fields<AchievementDescription>& fields) {
    fields.Field("title", &AchievementDescription::title, IsTerm)
        .Field("text", &AchievementDescription::text, IsTerm)
        .Field("icon", &AchievementDescription::icon)
        .Field("steps", &AchievementDescription::steps, NotNegative);
}

}  // namespace hm
