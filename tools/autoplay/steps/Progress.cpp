/*
 * Answers how far the game has got: which objectives are listed, whether a save is running, how
 * far an achievement is and how often something was reported. The answers come from live systems,
 * the store or the analytics file in the player's profile.
 */
#include <algorithm>
#include <fstream>

#include "autoplay/Player.h"
#include "autoplay/Vocabulary.h"
#include "backends/services/FileAnalytics.h"
#include "backends/services/LocalGameServices.h"
#include "game/QuestInfoSystem/QuestInfoSystem.h"
#include "game/Save/SaveManager.h"
#include "platform/services/AchievementDescription.h"

namespace hm::autoplay {
namespace {

const std::vector<QuestInfo>& Objectives() {
    if (!QuestInfoSystem::Instance()) Fail("the scene has no objective list");
    return QuestInfoSystem::Instance()->CurrentQuestInfos();
}

const Probe kObjective("objective", [](Player&, Words& words) {
    const std::string& title = words.Text();
    return AsText(std::ranges::count(Objectives(), title, &QuestInfo::title) > 0);
});

const Probe kObjectives("objectives", [](Player&, Words&) { return AsText(Objectives().size()); });

const Probe kSaving("saving", [](Player&, Words&) {
    // Without a save manager the answer is false, as the pointer is tested first.
    return AsText(SaveManager::Instance() && SaveManager::Instance()->IsBusy());
});

const Probe kAchievement("achievement", [](Player&, Words& words) {
    const std::string& id = words.Text();
    if (!FindAsset<AchievementDescription>(id)) Fail("there is no achievement '{}'", id);
    // An achievement with no stored value reads as 0; the check above keeps a mistyped id from
    // looking the same.
    return AsText(Provided<Store>()->Peek(LocalGameServices::kFileName).values.LoadOr(id, 0.0));
});

const Probe kReported("reported", [](Player& player, Words& words) {
    const std::string& text = words.Text();
    std::ifstream file(player.options.game.profile / FileAnalytics::kFileName);
    int count = 0;
    // Adds one for each line that holds the text, however often it occurs there. A file that
    // cannot be opened gives 0.
    for (std::string line; std::getline(file, line);) count += line.find(text) != std::string::npos;
    return AsText(count);
});

}  // namespace
}  // namespace hm::autoplay
