#pragma once

#include "platform/scene/Component.h"

namespace hm {

class AudioClip;

/// Hurts and pushes what it can reach around its object, the less the farther, and then returns to the pool.
class Explosion final : public Component {
public:
    static void Describe(Type<Explosion>& type);

    /// `originator`, which may be null, is the attacker and is itself spared.
    void Explode(SceneObject* originator);

private:
    float radius = 5;
    float damage = 100;  ///< At the centre, like the force in newton seconds.
    float force = 6;
    float lifespan = 3;  ///< Seconds for its effects to play.
    const AudioClip* sound = nullptr;
};

}  // namespace hm
