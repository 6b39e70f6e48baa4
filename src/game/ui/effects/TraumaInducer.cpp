/*
 * On being enabled, hands its position, range and greatest stress to the scene's
 * `CameraShakeManager`, and does nothing in a scene without one. The particles are not part of
 * that: they play only when `PlayParticles` is called.
 */
#include "game/ui/effects/TraumaInducer.h"

#include "game/ui/effects/CameraShakeManager.h"
#include "platform/render/effects/ParticleSystem.h"
#include "platform/scene/Type.h"

namespace hm {

HM_COMPONENT(TraumaInducer);

void TraumaInducer::Describe(Type<TraumaInducer>& type) {
    type.Field("MaximumStress", &TraumaInducer::MaximumStress, NotNegative)
        .Field("Range", &TraumaInducer::Range, Positive)
        .Operation("PlayParticles", &TraumaInducer::PlayParticles);
}

void TraumaInducer::PlayParticles() {
    for (ParticleSystem* particles : Object().GetAllInChildren<ParticleSystem>()) particles->Play();
}

void TraumaInducer::OnEnable() {
    if (const auto* manager = CameraShakeManager::Instance())
        manager->Shake(Object().Position(), Range, MaximumStress);
}

}  // namespace hm
