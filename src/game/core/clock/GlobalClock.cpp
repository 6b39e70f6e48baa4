#include "game/core/clock/GlobalClock.h"

#include "platform/core/Time.h"
#include "platform/scene/Type.h"

namespace hm {
namespace {

constexpr int kDegreesPerMinute = 6;
constexpr int kDegreesPerHour = 30;
/// The hour hand creeps a little slower than a true one, and catches up at the full hour.
constexpr int kHourHandGearing = 15;

}  // namespace

HM_COMPONENT(GlobalClock);

std::string GlobalClock::CurrentTime() const {
    const std::tm now = Time::Local();
    return fmt::format("{:02}:{:02}", now.tm_hour, now.tm_min);
}

void GlobalClock::Tick() {
    const std::tm now = Time::Local();
    minuteAngle = now.tm_min * kDegreesPerMinute;
    hourAngle = now.tm_hour * kDegreesPerHour + minuteAngle / kHourHandGearing;
    onTick.Raise();
}

void GlobalClock::OnCreate() {
    if (!Instance) Instance = this;
}

void GlobalClock::OnFrame() {
    timer -= Time::Delta();
    if (timer > 0) return;
    timer = 1;
    Tick();
}

}  // namespace hm
