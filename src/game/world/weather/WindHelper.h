#pragma once

#include "game/world/weather/PlayerZone.h"
#include "platform/scene/Template.h"

namespace hm {

class WindManager;

/// A room. While the player is inside, the wind is muffled and sounds from the nearest exit.
class WindHelper final : public PlayerZone {
public:
    static void Describe(Type<WindHelper>& type);

    void OnCreate() override;

private:
    void Enter(SceneObject& body) override;
    void Leave() override;
    Routine FollowNearestExit();

    std::vector<Ref<SceneObject>> exits;
    /// Where further copies of `windSound` stand while the room is occupied.
    std::vector<Ref<SceneObject>> additionalWindLocations;
    Template windSound;
    float timeToCheck = 0.5f;  ///< Seconds between choices of the exit.

    Ref<WindManager> windManager;
    Ref<SceneObject> player;
    std::vector<Ref<SceneObject>> addedAdditionalWindLocations;
    RoutineHandle checkDistance;
};

}  // namespace hm
