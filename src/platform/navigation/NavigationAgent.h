#pragma once

#include "platform/navigation/NavigationBackend.h"
#include "platform/scene/Component.h"

namespace hm {

class NavigationArea;

/// Walks its object over the scene's `NavigationArea`, around other agents, facing where it goes. Whoever
/// else moves the object puts the agent down at the new place.
class NavigationAgent final : public Component {
public:
    static void Describe(Type<NavigationAgent>& type);

    /// Cheap to call in every frame: the way is found anew only when the destination has moved.
    void SetDestination(Vec3 point);
    void Stop();
    std::optional<Vec3> Destination() const { return destination; }
    /// It has come as near to its destination as it can: the way has ended, or has long been blocked.
    bool HasEndedItsWay() const;
    /// Whether `point` is that near along the ground, and on the same floor.
    bool IsWithin(Vec3 point, float metres) const;
    NavigationPath CalculatePath(Vec3 to) const;
    Vec3 Velocity() const { return velocity; }

    void OnEnable() override;
    void OnDisable() override;

    float speed = 2;      ///< Metres a second.
    bool canMove = true;  ///< While false the agent leaves its object alone and is in nobody's way.

private:
    friend class NavigationArea;

    void Prepare(NavigationMap& map);
    void Follow(const NavigationMap& map, LayerMask ground);
    void Leave();

    float radius = 0.45f;  ///< The room that it keeps from other agents.
    float acceleration = 12;
    float turnSpeed = 360;  ///< Degrees a second.

    Ref<NavigationArea> area;
    std::optional<NavigationMap::Walker> walker;
    std::optional<Vec3> destination;
    bool destinationIsNew = false;
    bool wayHasEnded = false;
    Vec3 placedAt{0};
    Vec3 velocity{0};
    Vec3 progressMark{0};  ///< Where it last had made headway,
    float blockedFor = 0;  ///< and how many seconds ago.
};

}  // namespace hm
