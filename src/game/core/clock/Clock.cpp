/*
 * On each tick of the global clock, copies its angles to whichever hands are set, for as long as
 * the component is enabled.
 */
#include "game/core/clock/Clock.h"

#include "game/core/clock/GlobalClock.h"
#include "platform/scene/Type.h"

namespace hm {

void Clock::Describe(Type<Clock>& type) {
    type.Field("hourArrow", &Clock::hourArrow).Field("minuteArrow", &Clock::minuteArrow);
}
HM_COMPONENT(Clock);

void Clock::Tick() {
    const GlobalClock* clock = GlobalClock::Instance;
    if (!clock) return;
    // The angle may pass 360: 15:00 gives 450, the same pose as 90.
    if (hourArrow) hourArrow->SetLocalEuler({0, 0, clock->HourAngle()});
    if (minuteArrow) minuteArrow->SetLocalEuler({0, 0, clock->MinuteAngle()});
}

void Clock::OnEnable() {
    GlobalClock::onTick.Subscribe(WhileEnabled(), [this] { Tick(); });
}

}  // namespace hm
