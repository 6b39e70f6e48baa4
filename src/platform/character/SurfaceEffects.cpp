/*
 * Answers a cast hit with the sound and the object that suit the surface. Play gets the kind
 * through SurfaceKind::Of, looks it up in its table, and borrows the object it leaves behind from
 * the pool for a limited time.
 */
#include "platform/character/SurfaceEffects.h"

#include "platform/audio/Audio.h"
#include "platform/core/Scheduler.h"
#include "platform/physics/Collider.h"
#include "platform/scene/Pool.h"
#include "platform/scene/Type.h"

namespace hm {

void SurfaceKind::Describe(Type<SurfaceKind>& type) {
    type.Field("kind", &SurfaceKind::kind);
}
HM_COMPONENT(SurfaceKind);

std::string_view SurfaceKind::Of(const Collider& collider) {
    const auto* surface = collider.Object().GetInParents<SurfaceKind>();
    return surface ? surface->kind : std::string_view();
}

void SurfaceImpact::Effect::Describe(Fields<Effect>& fields) {
    fields.Field("sound", &Effect::sound)
        .Field("spawn", &Effect::spawn)
        .Field("seconds", &Effect::seconds, Positive);
}

void SurfaceImpact::Describe(Fields<SurfaceImpact>& fields) {
    fields.Field("surfaces", &SurfaceImpact::surfaces)
        .Field("otherwise", &SurfaceImpact::otherwise)
        .Field("channel", &SurfaceImpact::channel)
        .Field("volume", &SurfaceImpact::volume, NotNegative);
}
HM_ASSET(SurfaceImpact, "impact");

void SurfaceImpact::Play(const CastHit& hit, Vec3 forward) const {
    // A collider without a kind gives an empty name, which ends at `otherwise` unless the table
    // has an entry under that name.
    const auto found = surfaces.find(SurfaceKind::Of(*hit.collider));
    const Effect& effect = found == surfaces.end() ? otherwise : found->second;
    Use<Audio>().PlayAt(effect.sound, hit.point, {.volume = volume, .channel = channel});

    // A look along the normal, tipped over so that the object's up is the normal.
    const Quat rotation = LookRotation(hit.normal, -forward) * FromEuler({90, 0, 0});
    // Where nothing comes from the pool, the sound is all there is and no return is scheduled.
    if (SceneObject* mark = Pool::Take(effect.spawn, hit.point, rotation)) {
        // The effect's `seconds` count from the hit, not from the end of the sound.
        Delay(*mark, effect.seconds, [mark] { Pool::Return(*mark); });
    }
}

}  // namespace hm
