#pragma once

#include "platform/scene/Component.h"

namespace hm {

class AudioClip;

/// Heals whoever takes it, and is then gone.
class HealthPickup final : public Component {
public:
    static void Describe(Type<HealthPickup>& type);

    /// It stays where it is if there was nothing to heal.
    void PickUp(SceneObject& character);

private:
    float amount = 25;
    const AudioClip* sound = nullptr;
};

}  // namespace hm
