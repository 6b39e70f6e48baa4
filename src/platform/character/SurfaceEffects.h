#pragma once

#include <map>

#include "platform/audio/AudioSnapshot.h"
#include "platform/content/Asset.h"
#include "platform/geometry/Scenery.h"
#include "platform/physics/PhysicsBackend.h"
#include "platform/scene/Component.h"
#include "platform/scene/Template.h"

namespace hm {

class AudioClip;

/// Says what the colliders on and below its object are made of, such as "Wood".
class SurfaceKind final : public Component, public Scenery {
public:
    static void Describe(Type<SurfaceKind>& type);

    /// Empty where nothing says.
    static std::string_view Of(const Collider& collider);

private:
    std::string kind;
};

/// What a footstep, a shot or a blow sounds like and leaves behind on each kind of surface.
class SurfaceImpact final : public Asset {
public:
    static void Describe(Fields<SurfaceImpact>& fields);

    /// What it spawns stands on the surface and is turned towards `forward`.
    void Play(const CastHit& hit, Vec3 forward) const;

private:
    struct Effect {
        static void Describe(Fields<Effect>& fields);

        const AudioClip* sound = nullptr;
        Template spawn;
        float seconds = 2;  ///< Until what was spawned returns to the pool.
    };

    std::map<std::string, Effect, std::less<>> surfaces;
    Effect otherwise;
    AudioChannel channel = AudioChannel::Effects;
    float volume = 1;
};

}  // namespace hm
