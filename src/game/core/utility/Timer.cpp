/*
 * Waits for the set duration and then fires a scene event. Each activation, from OnEnable or
 * OnStart, starts a routine of its own.
 */
#include "game/core/utility/Timer.h"

#include "platform/scene/Type.h"

namespace hm {

HM_COMPONENT(Timer);

void Timer::Describe(Type<Timer>& type) {
    type.Field("duration", &Timer::duration, NotNegative)
        .Field("activateOnStart", &Timer::activateOnStart)
        .Field("activateOnEnable", &Timer::activateOnEnable)
        .Field("ignoreTimeScale", &Timer::ignoreTimeScale)
        .Field("onTime", &Timer::onTime);
}

void Timer::OnEnable() {
    if (activateOnEnable) running = Start(StartTimer());
}

void Timer::OnStart() {
    if (activateOnStart) running = Start(StartTimer());
}

Routine Timer::StartTimer() {
    // The real-time wait goes on at its own pace when the game's time is slowed or stopped.
    co_await (ignoreTimeScale ? RealSeconds(duration) : Seconds(duration));
    onTime.Fire();
}

}  // namespace hm
