/*
 * Runs one coroutine while enabled, which waits, starts a swell of the logo and a sweep of the
 * line together, and waits until both are due to end. Disabling stops the coroutine and kills both
 * tweens, so the next enabling begins again with the first wait.
 */
#include "game/core/menu/LogoSteam.h"

#include "platform/scene/Type.h"
#include "platform/tween/PoseTweens.h"
#include "platform/widgets/Widget.h"
#include "platform/widgets/WidgetTweens.h"

namespace hm {
namespace {

constexpr float kSwollenScale = 1.1f;
constexpr Vec2 kSweepEnd{150, 150};

}  // namespace

void LogoSteam::Describe(Type<LogoSteam>& type) {
    type.Field("line", &LogoSteam::line)
        .Field("delay", &LogoSteam::delay)
        .Field("timeToAnimation", &LogoSteam::timeToAnimation)
        .Field("duration", &LogoSteam::duration);
}
HM_COMPONENT(LogoSteam);

void LogoSteam::OnEnable() {
    Start(ShineNowAndThen());
}

void LogoSteam::OnDisable() {
    StopRoutines();
    swell.Kill();
    sweep.Kill();
}

Routine LogoSteam::ShineNowAndThen() {
    co_await Seconds(delay);
    while (true) {
        co_await Seconds(timeToAnimation);
        if (!line) co_return;
        // Two loops go out and back, so with the default duration of 0.4 s the swell takes 0.8 s,
        // as long as the sweep.
        swell = tween::Scale(Object(), Vec3(kSwollenScale), duration)
                    .From(Vec3(1))
                    .Ease(Easing::Linear)
                    .Loops(2, LoopMode::BackAndForth);
        // On completion the line jumps from 150, 150 to -150, -150, where the next sweep begins.
        sweep = tween::AnchoredMove(*line, kSweepEnd, 2 * duration)
                    .Ease(Easing::Linear)
                    .OnComplete(*this, [this] { line->SetAnchoredPosition(-kSweepEnd); });
        co_await Seconds(2 * duration);
    }
}

}  // namespace hm
