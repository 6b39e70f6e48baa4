/*
 * Keeps two objects in step with a boolean: SetOn stores a changed value, swaps which object is
 * active and then tells the listeners.
 */
#include "platform/widgets/Toggle.h"

#include "platform/scene/Type.h"

namespace hm {

void Toggle::Describe(Type<Toggle>& type) {
    type.Base<Pressable>()
        .Field("on", &Toggle::on)
        .Field("shownWhenOn", &Toggle::shownWhenOn)
        .Field("shownWhenOff", &Toggle::shownWhenOff)
        .Field("onValueChanged", &Toggle::onValueChanged)
        .Operation("SetOn", &Toggle::SetOn);
}
HM_COMPONENT(Toggle);

void Toggle::SetOn(bool value) {
    if (on == value) return;
    on = value;
    ShowValue();
    // Both events come last, so a handler finds the new value and the objects already in place.
    onValueChanged.Fire(value);
    valueChanged.Raise(value);
}

void Toggle::ShowValue() const {
    if (shownWhenOn) shownWhenOn->SetActive(on);
    if (shownWhenOff) shownWhenOff->SetActive(!on);
}

}  // namespace hm
