/*
 * Passes achievement progress to the game services and keeps two lists on the shared instance: the
 * loaded descriptions, which say what exists and in how many steps, and the player's percentages.
 * Both load functions fill their list from a callback, so it may still be empty when they return.
 * A report in steps adds to the percentage kept here and sends the new sum, while a plain opening
 * sends 100 and leaves the kept record alone.
 */
#include "game/Social/SocialAchievements.h"

#include <algorithm>

#include "platform/core/Engine.h"
#include "platform/core/Log.h"
#include "platform/services/AchievementDescription.h"

namespace hm {
namespace {

bool IsSignedIn() {
    const auto* services = Provided<GameServices>();
    return services && services->IsSignedIn();
}

// The flag is read as soon as the request is made, so a confirmation that comes later is still
// logged, but the caller has already got false. Callers check IsSignedIn first, which also
// establishes that the services exist.
bool Report(const std::string& id, double percent, log::Level level, const std::string& prefix) {
    // Shared, because the answer as a rule comes after this call has returned.
    const auto confirmed = std::make_shared<bool>(false);
    Provided<GameServices>()->ReportProgress(id, percent, [=](const std::string& error) {
        *confirmed = error.empty();
        log::Write(level, prefix + (error.empty()
                                        ? "Request to submit progress finished successfully."
                                        : "Request to submit progress failed with error. Error: " + error));
    });
    return *confirmed;
}

}  // namespace

const AchievementDescription* SocialAchievements::GetAchievementDescriptionByID(std::string_view ID) {
    for (const AchievementDescription* description : Use<SocialAchievements>().AchievementDescriptions) {
        if (description->Name() == ID) return description;
    }
    return nullptr;
}

bool SocialAchievements::OpenAchievement(const AchievementDescription* description) {
    return description && IsSignedIn() && Report(description->Name(), 100, log::Level::Info, "");
}

// Turns steps into a share of the whole: with 4 steps in the description, one step adds 1 / 4 *
// 100 = 25, so a record at 50 goes to 75 and 75 is sent. The sum is kept even if the report fails,
// and the next report carries it along.
bool SocialAchievements::OpenAchievementProgressSteps(std::string_view achievementId, int steps) {
    const AchievementDescription* description = GetAchievementDescriptionByID(achievementId);
    // A description with zero steps or fewer is refused, since that count is the divisor below.
    if (!IsSignedIn() || !description || description->steps <= 0) return false;
    // Without a record the loop would find nothing to add to, so a first step needs a new one.
    CheckAchievementByID(achievementId);
    bool confirmed = false;
    for (auto& [ID, percentCompleted] : Use<SocialAchievements>().Achievements) {
        if (ID != achievementId) continue;
        percentCompleted += static_cast<double>(steps) / description->steps * 100;
        log::Warning("Достижение {} finishPercent {}", ID, percentCompleted);
        confirmed = Report(ID, percentCompleted, log::Level::Warning, ID + " ");
    }
    return confirmed;
}

void SocialAchievements::LoadAchievementDescriptions() {
    Provided<GameServices>()->LoadDescriptions([](const auto& descriptions, const std::string& error) {
        if (!error.empty()) {
            return log::Info("Request to load achievement descriptions failed with error. Error: {}", error);
        }
        for (size_t i = 0; i < descriptions.size(); ++i) {
            Use<SocialAchievements>().AchievementDescriptions.push_back(descriptions[i]);
            log::Info("[{0}]: {1}", i, descriptions[i]->Name());
        }
    });
}

void SocialAchievements::LoadAchievements() {
    Provided<GameServices>()->LoadProgress([](const auto& achievements, const std::string& error) {
        if (!error.empty())
            return log::Info("Request to load achievements failed with error. Error: {}", error);
        for (size_t i = 0; i < achievements.size(); ++i) {
            Use<SocialAchievements>().Achievements.push_back(achievements[i]);
            log::Info("[{0}]: {1} {2}%", i, achievements[i].ID, achievements[i].percentCompleted);
        }
    });
}

void SocialAchievements::RefleshLoadAchievements() {
    // The records go at once and come back only with the answer; a failed load brings none back.
    Use<SocialAchievements>().Achievements.clear();
    LoadAchievements();
}

void SocialAchievements::CheckAchievementByID(std::string_view ID) {
    auto& records = Use<SocialAchievements>().Achievements;
    if (std::ranges::find(records, ID, &Achievement::ID) == records.end())
        records.push_back({std::string(ID)});
}

}  // namespace hm
