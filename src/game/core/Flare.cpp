/*
 * Waits for the end of the starting frame, when DifficultyManager has applied the level, then
 * switches its object on or off; without a manager the object stays as it is.
 */
#include "game/core/Flare.h"

#include "game/core/DifficultyManager.h"
#include "platform/scene/Type.h"

namespace hm {

HM_COMPONENT(Flare);

Routine Flare::FollowDifficulty() {
    co_await EndOfFrame();
    if (const DifficultyManager* difficulty = DifficultyManager::Instance())
        Object().SetActive(difficulty->Flare);
}

}  // namespace hm
