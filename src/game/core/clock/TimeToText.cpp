/*
 * Rewrites the text with the global clock's current time on each of its ticks while enabled;
 * without a text or a clock, a tick changes nothing.
 */
#include "game/core/clock/TimeToText.h"

#include "game/core/clock/GlobalClock.h"
#include "platform/scene/Type.h"
#include "platform/widgets/Text.h"

namespace hm {

HM_COMPONENT(TimeToText);

void TimeToText::Tick() {
    if (text && GlobalClock::Instance) text->SetText(GlobalClock::Instance->CurrentTime());
}

void TimeToText::OnCreate() {
    text = Object().Get<Text>();
}

void TimeToText::OnEnable() {
    GlobalClock::onTick.Subscribe(WhileEnabled(), [this] { Tick(); });
}

}  // namespace hm
