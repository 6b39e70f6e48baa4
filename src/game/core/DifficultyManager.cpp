/*
 * Looks the stored name up in a table of levels and spreads the row it finds: speed and flare go
 * into this component's members, the other values into the behaviour trees' globals. This happens
 * once, in OnStart, so a difficulty stored later has no effect here until a component starts
 * again.
 */
#include "game/core/DifficultyManager.h"

#include <algorithm>

#include "platform/behaviour/TreeVariables.h"
#include "platform/scene/Type.h"
#include "platform/scene/World.h"
#include "platform/store/Store.h"

namespace hm {
namespace {

struct Level {
    std::string_view name;
    float snowmanSpeed;
    bool flare;
    bool ghostMode;
    float damage;
    float viewDistance;  ///< Metres.
    float viewAngle;     ///< Degrees.
};

// Named apart because it is both a row of the table and the fallback, which keeps the two equal.
constexpr Level kMedium{"Medium", 1, true, false, 1, 14, 120};
constexpr Level kLevels[] = {{"Ghost", 1, true, true, 1, 14, 120},
                             {"Easy", 0.8f, true, false, 0.5f, 10, 100},
                             kMedium,
                             {"Hard", 1.25f, false, false, 1.5f, 18, 150}};

}  // namespace

HM_COMPONENT(DifficultyManager);

DifficultyManager* DifficultyManager::Instance() {
    return Single<DifficultyManager>();
}

std::string DifficultyManager::StoredDifficulty() {
    return Provided<Store>()->Defaults().LoadOr("Difficulty", std::string(kMedium.name));
}

void DifficultyManager::OnStart() {
    // The match is exact, and a name that is not in the table gives Medium. For "Hard" the speed
    // is 1.25, there is no flare, the damage multiplier is 1.5, and sight reaches 18 m over 150
    // degrees.
    const Level* stored = std::ranges::find(kLevels, StoredDifficulty(), &Level::name);
    const Level& level = stored == std::end(kLevels) ? kMedium : *stored;
    SnowmanSpeedMultiplier = level.snowmanSpeed;
    Flare = level.flare;
    TreeGlobals().Set("GhostMode", level.ghostMode);
    TreeGlobals().Set("ViewDistance", level.viewDistance);
    TreeGlobals().Set("FieldOfViewAngle", level.viewAngle);
    TreeGlobals().Set("DamageMultiplier", level.damage);
}

}  // namespace hm
