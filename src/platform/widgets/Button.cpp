/*
 * Passes a tap or a refusal on as events, first to the calls bound in data and then to the
 * listeners from code. While enabled, a button with a shortcut is also listed in Widgets.
 */
#include "platform/widgets/Button.h"

#include "platform/core/Engine.h"
#include "platform/input/Input.h"
#include "platform/scene/Type.h"
#include "platform/widgets/Image.h"
#include "platform/widgets/Widgets.h"

namespace hm {

void Button::Describe(Type<Button>& type) {
    type.Base<Pressable>()
        .Field("onClick", &Button::onClick)
        .Field("onRefused", &Button::onRefused)
        .Field("shortcut", &Button::shortcut, ReadsButton);
}
HM_COMPONENT(Button);

Image* Button::GetImage() const {
    return Object().Get<Image>();
}

void Button::AddClickListener(const Lifetime& owner, std::function<void()> listener) {
    // Tied to `listenerSpan`, not to the owner, so that RemoveClickListeners can end all of these
    // at once. The watch then keeps a dead owner's listener from running.
    clicked.Subscribe(listenerSpan, [watch = owner.MakeWatch(), listener = std::move(listener)] {
        if (watch.IsAlive()) listener();
    });
}

void Button::AddRefusalListener(const Lifetime& owner, std::function<void()> listener) {
    refused.Subscribe(owner, std::move(listener));
}

void Button::OnEnable() {
    if (!shortcut.empty()) Use<Widgets>().shortcutButtons.push_back(this);
}

void Button::OnDisable() {
    // The base class cancels a finger that still holds the button.
    Pressable::OnDisable();
    std::erase(Use<Widgets>().shortcutButtons, this);
}

bool Button::ShortcutJustPressed() const {
    return Use<Input>().Button(shortcut).JustPressed();
}

void Button::OnTap() {
    onClick.Fire();
    clicked.Raise();
}

void Button::OnRefuse() {
    onRefused.Fire();
    refused.Raise();
}

}  // namespace hm
