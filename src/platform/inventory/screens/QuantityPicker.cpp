/*
 * Lets the player choose a number up to the size of a stack while a coroutine waits for it. Open
 * starts a question; WaitForAnswer, called after it, remembers its number and looks once a frame
 * whether the object is hidden or the number has moved on. Confirm only hides the object, while
 * Cancel also advances the number, which is how the waiter tells them apart.
 */
#include "platform/inventory/screens/QuantityPicker.h"

#include <algorithm>
#include <cmath>

#include "platform/inventory/screens/views/ItemView.h"
#include "platform/scene/Type.h"
#include "platform/widgets/Slider.h"
#include "platform/widgets/Text.h"

namespace hm {

HM_COMPONENT(QuantityPicker);

void QuantityPicker::Describe(Type<QuantityPicker>& type) {
    type.Field("view", &QuantityPicker::view)
        .Field("slider", &QuantityPicker::slider)
        .Field("quantityText", &QuantityPicker::quantityText)
        .Field("confirmLabel", &QuantityPicker::confirmLabel)
        .Operation("Change", &QuantityPicker::Change)
        .Operation("Confirm", &QuantityPicker::Confirm)
        .Operation("Cancel", &QuantityPicker::Cancel);
}

void QuantityPicker::OnRead(Reader& reader, const Node& node) {
    if (!view || !slider || !quantityText || !confirmLabel) reader.Error(node, "needs all four of its parts");
}

void QuantityPicker::Open(const ItemStack& stack, const std::string& confirmText) {
    ++question;
    // SetQuantity clamps to `most`, so this has to come before the preset below.
    most = stack.amount;
    Object().SetActive(true);
    view->Show(stack);
    confirmLabel->SetText(confirmText);
    slider->SetRange(0, static_cast<float>(most));
    SetQuantity(most);
}

Routine QuantityPicker::WaitForAnswer(int& answer) {
    const Ref<QuantityPicker> self(this);
    const int asked = question;
    while (self && question == asked && Object().IsActiveSelf()) co_await NextFrame();
    answer = self && question == asked ? quantity : 0;
}

void QuantityPicker::Confirm() {
    Object().SetActive(false);
}

void QuantityPicker::Cancel() {
    // A waiter that remembered question 4 now finds 5 and answers 0.
    ++question;
    Object().SetActive(false);
}

void QuantityPicker::OnCreate() {
    slider->valueChanged.Subscribe(
        *this, [this](float value) { SetQuantity(static_cast<int>(std::lround(value))); });
}

void QuantityPicker::SetQuantity(int wanted) {
    // With `most` at 5, a step of 10 from 3 gives 5.
    quantity = std::clamp(wanted, 0, most);
    quantityText->SetText(std::to_string(quantity));
    slider->SetValue(static_cast<float>(quantity));
}

}  // namespace hm
