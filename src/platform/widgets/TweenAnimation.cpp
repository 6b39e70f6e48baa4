/*
 * Drives one property of an object by a `progress` between 0 and 1. Playing either way goes
 * through RunTo, which replaces the running tween and feeds SetProgress; that applies the ease and
 * writes the blend of `from` and `to`. OnCreate has to fill in both ends first, as SetProgress
 * does nothing without them.
 */
#include "platform/widgets/TweenAnimation.h"

#include "platform/scene/Type.h"
#include "platform/widgets/CanvasGroup.h"
#include "platform/widgets/Graphic.h"

namespace hm {

void TweenAnimation::Describe(Type<TweenAnimation>& type) {
    type.Field("property", &TweenAnimation::property)
        .Field("from", &TweenAnimation::from)
        .Field("to", &TweenAnimation::to)
        .Field("duration", &TweenAnimation::duration, NotNegative)
        .Field("delay", &TweenAnimation::delay, NotNegative)
        .Field("ease", &TweenAnimation::ease)
        .Field("loops", &TweenAnimation::loops)
        .Field("loopMode", &TweenAnimation::loopMode)
        .Field("realTime", &TweenAnimation::realTime)
        .Field("autoplay", &TweenAnimation::autoplay)
        .Field("onComplete", &TweenAnimation::onComplete)
        .Field("onRewound", &TweenAnimation::onRewound)
        .Operation("PlayForward", &TweenAnimation::PlayForward)
        .Operation("PlayBackwards", &TweenAnimation::PlayBackwards)
        .Operation("Restart", &TweenAnimation::Restart)
        .Operation("Kill", &TweenAnimation::Kill);
}
HM_COMPONENT(TweenAnimation);

void TweenAnimation::PlayForward() {
    // Delay and loops belong to a run from the start. One resumed midway sets off at once and runs
    // a single time.
    const bool fromStart = progress == 0;
    RunTo(1).Delay(fromStart ? delay : 0).Loops(fromStart ? loops : 1, loopMode).OnComplete(*this, [this] {
        onComplete.Fire();
    });
}

void TweenAnimation::PlayBackwards() {
    RunTo(0).OnComplete(*this, [this] { onRewound.Fire(); });
}

void TweenAnimation::Restart() {
    // Writes the start value now, so that it shows during the delay. Zero progress also makes
    // PlayForward apply the delay and the loops.
    SetProgress(0);
    PlayForward();
}

void TweenAnimation::OnCreate() {
    if (!from) from = Current();
    if (!to) to = Current();
}

void TweenAnimation::OnEnable() {
    if (autoplay) Restart();
}

Tween TweenAnimation::RunTo(float end) {
    Kill();
    // The time shrinks with the distance left: going back from 0.75 with a duration of 0.3 takes
    // 0.225 seconds.
    running = tween::Value(
        *this, "progress", [this] { return progress; }, [this](float now) { SetProgress(now); }, end,
        duration * std::abs(end - progress));
    // Linear, because SetProgress applies the ease; playing backwards thus retraces the same
    // curve.
    return running.Ease(Easing::Linear).RealTime(realTime);
}

void TweenAnimation::SetProgress(float value) {
    if (!from || !to) return;
    progress = value;
    const Vec3 now = mix(*from, *to, Eased(ease, progress));
    switch (property) {
        case Property::Position: return Object().SetLocalPosition(now);
        case Property::Rotation: return Object().SetLocalEuler(now);
        case Property::Scale: return Object().SetLocalScale(now);
        case Property::Alpha:
            if (float* alpha = Alpha()) *alpha = now.x;
    }
}

Vec3 TweenAnimation::Current() const {
    switch (property) {
        case Property::Position: return Object().LocalPosition();
        case Property::Rotation: return Object().LocalEuler();
        case Property::Scale: return Object().LocalScale();
        case Property::Alpha: break;
    }
    // Alpha fills all three components, of which SetProgress uses x. It counts as 1 when there is
    // nothing to fade.
    return Vec3(Alpha() ? *Alpha() : 1);
}

float* TweenAnimation::Alpha() const {
    // A canvas group takes precedence over a graphic on the same object.
    if (auto* group = Object().Get<CanvasGroup>()) return &group->alpha;
    auto* graphic = Object().Get<Graphic>();
    return graphic ? &graphic->color.a : nullptr;
}

}  // namespace hm
