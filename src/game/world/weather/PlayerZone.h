#pragma once

#include "platform/scene/Component.h"

namespace hm {

class Collider;

/// A trigger volume that knows whether the player's body is in it. A respawn counts as leaving.
class PlayerZone : public Component {
public:
    void OnEnable() override;

protected:
    virtual void Enter(SceneObject& body) = 0;
    /// Once after each `Enter`.
    virtual void Leave() = 0;

    LayerMask layerMask = LayerMask::Of(0);

private:
    void OnTriggerEnter(Collider& other);
    void OnTriggerExit(const Collider* other);

    Ref<Collider> objectInTrigger;
    Lifetime stay;
};

}  // namespace hm
