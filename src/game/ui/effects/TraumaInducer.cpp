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
    const CameraShakeManager* manager = CameraShakeManager::Instance();
    if (!manager) return;
    for (StressReceiver* receiver : manager->StressReceiver) {
        if (!receiver) continue;
        const float shareOfRange = distance(Object().Position(), receiver->Object().Position()) / Range;
        if (shareOfRange <= 1) receiver->InduceStress((1 - shareOfRange * shareOfRange) * MaximumStress);
    }
}

}  // namespace hm
