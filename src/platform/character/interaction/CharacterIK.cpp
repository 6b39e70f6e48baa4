/*
 * Draws limb objects towards targets by a weight between 0 and 1. `SetAbilityIKTarget` only notes
 * the target and the blend time, and `OnLateFrame` does the moving, from the rest positions that
 * `OnCreate` stored.
 */
#include "platform/character/interaction/CharacterIK.h"

#include "platform/core/Time.h"
#include "platform/scene/Type.h"

namespace hm {

void IKTarget::Describe(Fields<IKTarget>& fields) {
    fields.Field("goal", &IKTarget::goal)
        .Field("target", &IKTarget::target)
        .Field("delay", &IKTarget::delay, NotNegative)
        .Field("duration", &IKTarget::duration, NotNegative)
        .Field("interpolationDuration", &IKTarget::interpolationDuration, NotNegative);
}

void CharacterIK::Limb::Describe(Fields<Limb>& fields) {
    fields.Field("goal", &Limb::goal).Field("object", &Limb::object);
}

void CharacterIK::Describe(Type<CharacterIK>& type) {
    type.Field("limbs", &CharacterIK::limbs);
}
HM_COMPONENT(CharacterIK);

void CharacterIK::SetAbilityIKTarget(IKGoal goal, SceneObject* target, float blendSeconds) {
    for (Limb& limb : limbs) {
        if (limb.goal != goal) continue;
        limb.target = target;
        // The weight is left alone, so a change of target in mid-reach goes on from there.
        limb.blendSeconds = blendSeconds;
    }
}

void CharacterIK::OnCreate() {
    for (Limb& limb : limbs) {
        if (limb.object) limb.rest = limb.object->LocalPosition();
    }
}

void CharacterIK::OnLateFrame() {
    for (Limb& limb : limbs) {
        if (!limb.object || (!limb.target && limb.weight == 0)) continue;
        // Kept up to date so that the way back starts from here once the target is null.
        if (limb.target) limb.reached = limb.target->Position();
        // A blend of 0.2 s and a frame of 0.05 s add 0.25 to the weight; no blend time means the
        // whole way at once.
        limb.weight = MoveTowards(limb.weight, limb.target ? 1.0f : 0.0f,
                                  limb.blendSeconds > 0 ? Time::Delta() / limb.blendSeconds : 1);
        // Back to rest first, or each frame's mix would build on the last one's result.
        limb.object->SetLocalPosition(limb.rest);
        limb.object->SetPosition(
            mix(limb.object->Position(), limb.reached, smoothstep(0.0f, 1.0f, limb.weight)));
    }
}

}  // namespace hm
