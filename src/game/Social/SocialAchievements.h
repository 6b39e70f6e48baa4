#pragma once

#include "platform/services/GameServices.h"

namespace hm {

/// Reports achievements to the game services. Reports made while signed out, before the catalogue is loaded
/// or for an unknown identifier are dropped.
class SocialAchievements {
public:
    using Achievement = AchievementProgress;

    /// Null when the loaded catalogue has no such identifier.
    static const AchievementDescription* GetAchievementDescriptionByID(std::string_view ID);
    /// The reporting operations give true only when the service has confirmed before they return.
    static bool OpenAchievement(const AchievementDescription* description);
    static bool OpenAchievement(std::string_view ID) {
        return OpenAchievement(GetAchievementDescriptionByID(ID));
    }
    static bool OpenAchievementProgressSteps(std::string_view achievementId, int steps);

    static void LoadAchievementDescriptions();
    static void LoadAchievements();
    static void RefleshLoadAchievements();
    /// Makes sure that `Achievements` has a record of the identifier.
    static void CheckAchievementByID(std::string_view ID);

    std::vector<const AchievementDescription*> AchievementDescriptions;
    std::vector<Achievement> Achievements;  ///< Not capped at 100 percent.
};

}  // namespace hm
