/*
 * Turns off its object or its canvas after a delay that StartTimerDisable begins. TargetCanvas is
 * asked anew when the delay is over, and where it finds no canvas the object is deactivated
 * instead.
 */
#include "game/core/utility/TimerDisable.h"

#include "platform/scene/Type.h"
#include "platform/widgets/Canvas.h"

namespace hm {

HM_COMPONENT(TimerDisable);

void TimerDisable::Describe(Type<TimerDisable>& type) {
    type.Field("delayToDisable", &TimerDisable::delayToDisable, NotNegative)
        .Field("replaceToCanvasDisable", &TimerDisable::replaceToCanvasDisable)
        .Operation("StartTimerDisable", &TimerDisable::StartTimerDisable);
}

void TimerDisable::StartTimerDisable() {
    const Canvas* canvas = TargetCanvas();
    // Nothing is waited for if either is off already: with an inactive object and a canvas still
    // enabled, the canvas is disabled at once.
    if (!Object().IsActive() || (canvas && !canvas->IsEnabled())) return Disable();
    Start(DisableLater());
}

Routine TimerDisable::DisableLater() {
    co_await RealSeconds(delayToDisable);
    Disable();
}

Canvas* TimerDisable::TargetCanvas() const {
    return replaceToCanvasDisable ? Object().Get<Canvas>() : nullptr;
}

void TimerDisable::Disable() {
    if (Canvas* canvas = TargetCanvas()) return canvas->SetEnabled(false);
    Object().SetActive(false);
}

}  // namespace hm
