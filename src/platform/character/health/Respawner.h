#pragma once

#include "platform/physics/CollisionShape.h"
#include "platform/scene/Component.h"

namespace hm {

/// Brings a character back to life at a place, and raises "OnRespawn" on it.
class Respawner final : public Component {
public:
    static void Describe(Type<Respawner>& type);

    /// At the respawn point or, without one, where the character began.
    void Respawn();
    void RespawnAt(Vec3 position, Quat rotation);

    void OnCreate() override;

private:
    Ref<SceneObject> respawnPoint;
    Pose start;
};

}  // namespace hm
