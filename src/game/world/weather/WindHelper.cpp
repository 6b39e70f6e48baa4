/*
 * Handles the wind's sound for one room. Enter starts a routine that moves the shared wind sound
 * to the nearest exit and takes extra sound copies from the pool; Leave undoes both and reports
 * back to the WindManager.
 */
#include "game/world/weather/WindHelper.h"

#include "game/world/weather/WindManager.h"
#include "platform/scene/Pool.h"
#include "platform/scene/Type.h"

namespace hm {

HM_COMPONENT(WindHelper);

void WindHelper::Describe(Type<WindHelper>& type) {
    type.Field("layerMask", &WindHelper::layerMask)
        .Field("exits", &WindHelper::exits)
        .Field("additionalWindLocations", &WindHelper::additionalWindLocations)
        .Field("windSound", &WindHelper::windSound)
        .Field("timeToCheck", &WindHelper::timeToCheck, Positive);
}

void WindHelper::OnCreate() {
    windManager = WindManager::Instance();
}

void WindHelper::Enter(SceneObject& body) {
    // Without a manager nothing is started, and Leave then finds no copies to return.
    if (!windManager) return;
    player = body;
    if (!exits.empty()) checkDistance = Start(FollowNearestExit());
    for (const SceneObject* place : additionalWindLocations) {
        if (place)
            addedAdditionalWindLocations.emplace_back(Pool::Take(windSound, place->Position(), kNoRotation));
    }
    windManager->WindRoom(*this);
}

void WindHelper::Leave() {
    // Stopped before WindNormal, or the routine could pull the sound away from the camera again.
    checkDistance.Stop();
    for (SceneObject* copy : addedAdditionalWindLocations) {
        if (copy) Pool::Return(*copy);
    }
    // The pool may lend these copies out again, so the list must not keep them for the next Leave.
    addedAdditionalWindLocations.clear();
    if (windManager) windManager->WindNormal(*this);
}

// Waits before each choice, the first included, so the sound stays where it was for timeToCheck
// seconds after entering. With exits 8 and 3 away, the second is chosen; on a tie the earlier one
// in the list stays.
Routine WindHelper::FollowNearestExit() {
    while (true) {
        co_await Seconds(timeToCheck);
        if (!player || !windManager || !windManager->WindAudioTransform()) co_return;
        const auto away = [&](const SceneObject& exit) {
            return distance(exit.Position(), player->Position());
        };
        const SceneObject* nearest = nullptr;
        for (const SceneObject* exit : exits) {
            if (exit && (!nearest || away(*exit) < away(*nearest))) nearest = exit;
        }
        if (nearest) windManager->WindAudioTransform()->SetPosition(nearest->Position());
    }
}

}  // namespace hm
