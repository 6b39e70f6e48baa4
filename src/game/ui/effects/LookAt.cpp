/*
 * While allowed and given a target, turns the object towards it every frame.
 */
#include "game/ui/effects/LookAt.h"

#include "platform/scene/Type.h"

namespace hm {

HM_COMPONENT(LookAt);

void LookAt::Describe(Type<LookAt>& type) {
    type.Field("target", &LookAt::target)
        .Field("AllowLookAt", &LookAt::AllowLookAt)
        .Operation("SetAllowLookAt", &LookAt::SetAllowLookAt);
}

void LookAt::OnFrame() {
    if (!AllowLookAt || !target) return;
    const Vec3 direction = Direction(Flat(target->Position() - Object().Position()));
    // A target straight above or below leaves no flat direction, so the last rotation stays.
    if (direction != Vec3(0)) Object().SetRotation(LookRotation(direction));
}

}  // namespace hm
