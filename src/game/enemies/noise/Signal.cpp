/*
 * Raises an event with the object's position for its listeners, after setting the state of the
 * save button.
 */
#include "game/enemies/noise/Signal.h"

#include "game/Save/SaveManager.h"
#include "platform/scene/Type.h"

namespace hm {

HM_COMPONENT(Signal);

void Signal::Describe(Type<Signal>& type) {
    type.Operation("SignalAction", &Signal::SignalAction);
}

void Signal::SignalAction() const {
    SaveManager::SetStateSaveButton(true);
    onSignalAction.Raise(Object().Position());
}

}  // namespace hm
