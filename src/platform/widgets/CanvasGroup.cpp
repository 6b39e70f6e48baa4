/*
 * Narrows the placement it is given: alpha multiplies and the switches can only turn things off,
 * unless the group first discards what it inherited.
 */
#include "platform/widgets/CanvasGroup.h"

#include "platform/scene/Type.h"

namespace hm {

void CanvasGroup::Describe(Type<CanvasGroup>& type) {
    type.Field("alpha", &CanvasGroup::alpha, NotNegative)
        .Field("interactable", &CanvasGroup::interactable)
        .Field("blocksTouches", &CanvasGroup::blocksTouches)
        .Field("ignoreParentGroups", &CanvasGroup::ignoreParentGroups)
        .Operation("SetAlpha", &CanvasGroup::SetAlpha)
        .Operation("SetInteractable", &CanvasGroup::SetInteractable)
        .Operation("SetBlocksTouches", &CanvasGroup::SetBlocksTouches);
}
HM_COMPONENT(CanvasGroup);

void CanvasGroup::Adjust(Placement& placement) {
    if (!IsEnabled()) return;
    // The reset comes before the group's own values, so these still count. An inherited alpha of
    // 0.5 and an own one of 0.5 give 0.25 without it.
    if (ignoreParentGroups) {
        placement.tint = kWhite;
        placement.interactable = placement.blocksTouches = true;
    }
    placement.tint.a *= Clamp01(alpha);
    placement.interactable &= interactable;
    placement.blocksTouches &= blocksTouches;
}

}  // namespace hm
