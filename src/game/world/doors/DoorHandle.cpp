/*
 * Builds the pressed pose from the angles at start, with one axis replaced by endValue, and swings
 * the handle there and back on each Wiggle.
 */
#include "game/world/doors/DoorHandle.h"

#include "platform/scene/Type.h"
#include "platform/tween/PoseTweens.h"

namespace hm {

void DoorHandle::Describe(Type<DoorHandle>& type) {
    type.Field("axisRotate", &DoorHandle::axisRotate).Field("endValue", &DoorHandle::endValue);
}

HM_COMPONENT(DoorHandle);

void DoorHandle::OnStart() {
    endPosition = Object().LocalEuler();
    // An absolute angle: by default x becomes -45, whatever it was.
    endPosition[static_cast<int>(axisRotate)] = endValue;
}

void DoorHandle::Wiggle(float secondsEachWay) const {
    tween::Rewind(Object());
    tween::LocalRotate(Object(), endPosition, secondsEachWay).Loops(2, LoopMode::BackAndForth);
}

}  // namespace hm
