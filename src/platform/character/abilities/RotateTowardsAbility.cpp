/*
 * Turns the character about the vertical axis towards a target, by a limited step in each update,
 * and stops when a step covers all that was left. The look angles are turned by the same step as
 * the body.
 */
#include "platform/character/abilities/RotateTowardsAbility.h"

#include "platform/character/locomotion/CharacterLocomotion.h"
#include "platform/core/Time.h"
#include "platform/scene/Type.h"

namespace hm {

void RotateTowardsAbility::Describe(Type<RotateTowardsAbility>& type) {
    type.Base<Ability>()
        .Field("target", &RotateTowardsAbility::target)
        .Field("speed", &RotateTowardsAbility::speed, Positive);
}
HM_COMPONENT(RotateTowardsAbility);

void RotateTowardsAbility::Update() {
    if (!IsActive()) return;
    if (!target) return StopAbility();
    const float yaw = YawOf(Object().Forward());
    const float left = DeltaAngle(yaw, YawOf(target->Position() - Object().Position()));
    // At 360 degrees a second and 0.02 s a frame a step is at most 7.2 degrees, so a quarter turn
    // takes 13 frames.
    const float turn = MoveTowards(0, left, speed * Time::Delta());
    Object().SetEuler({0, yaw + turn, 0});
    Locomotion().TurnLook({turn, 0});
    if (turn == left) StopAbility();
}

}  // namespace hm
