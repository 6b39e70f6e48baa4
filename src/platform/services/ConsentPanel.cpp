/*
 * Passes the player's answer to the callback from `Show` once: it is emptied before the call, and
 * later answers return early.
 */
#include "platform/services/ConsentPanel.h"

#include "platform/scene/Type.h"
#include "platform/scene/World.h"

namespace hm {

HM_COMPONENT(ConsentPanel);

void ConsentPanel::Describe(Type<ConsentPanel>& type) {
    type.Operation("Agree", &ConsentPanel::Agree).Operation("Decline", &ConsentPanel::Decline);
}

void ConsentPanel::Answer(bool agreed) {
    if (!onAnswered) return;
    Destroy(Object());
    std::exchange(onAnswered, nullptr)(agreed);
}

}  // namespace hm
