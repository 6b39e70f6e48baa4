/*
 * Runs a customising session: opening it records the current size and opacity, the sliders change
 * them live, and the player then saves, cancels or loads the defaults before closing. Every change
 * of a slider value goes through `SizeUI` or `OpacityUI`, which update the text and raise the
 * event that the controls follow. Whether changes are unsaved is kept in the store, where
 * `UIButton` marks it as well.
 */
#include "game/ui/layout/UIManager.h"

#include "game/ui/layout/UIButton.h"
#include "platform/scene/Type.h"
#include "platform/scene/World.h"
#include "platform/store/Store.h"
#include "platform/widgets/Slider.h"
#include "platform/widgets/Text.h"
#include "platform/widgets/touch/TouchButton.h"

namespace hm {
namespace {

constexpr std::string_view kSavedKey = "SavedUI";
constexpr float kDefaultSize = 0;
constexpr float kDefaultOpacity = 100;

StoredFile& Settings() {
    return Provided<Store>()->Defaults();
}

}  // namespace

void UIManager::Describe(Type<UIManager>& type) {
    type.Field("sliderSize", &UIManager::sliderSize)
        .Field("sizeText", &UIManager::sizeText)
        .Field("sliderOpacity", &UIManager::sliderOpacity)
        .Field("opacityText", &UIManager::opacityText)
        .Field("confirmClosePanel", &UIManager::confirmClosePanel)
        .Field("disableOnOpenCustomizeUI", &UIManager::disableOnOpenCustomizeUI)
        .Field("onOpenCustomizeUIEvent", &UIManager::onOpenCustomizeUIEvent)
        .Field("onCloseCustomizeUI", &UIManager::onCloseCustomizeUI)
        .Operation("OpenCustomizeUI", &UIManager::OpenCustomizeUI)
        .Operation("SizeUI", &UIManager::SizeUI)
        .Operation("OpacityUI", &UIManager::OpacityUI)
        .Operation("SaveUI", &UIManager::SaveUI)
        .Operation("CancelUI", &UIManager::CancelUI)
        .Operation("LoadDefaultUI", &UIManager::LoadDefaultUI)
        .Operation("TryCloseCustomizeUI", &UIManager::TryCloseCustomizeUI)
        .Operation("CloseCustomizeUI", &UIManager::CloseCustomizeUI);
}

HM_COMPONENT(UIManager);

void UIManager::SetSaved(bool saved) {
    // Writes only when the mark changes, so moving a slider does not save it again at each value.
    // A missing entry counts as saved.
    if (Settings().LoadOr(kSavedKey, true) != saved) Settings().Save(kSavedKey, saved);
}

void UIManager::OnCreate() {
    for (const SceneObject* root : Use<World>().Roots()) {
        for (UIButton* control : root->GetAllInChildren<UIButton>()) UIButtons.emplace_back(control);
    }
}

void UIManager::OnStart() {
    SetSliders(Settings().LoadOr(kSizeKey, kDefaultSize), Settings().LoadOr(kOpacityKey, kDefaultOpacity));
}

void UIManager::OpenCustomizeUI() {
    // Built anew for each session, as controls may have been shown, hidden or switched to another
    // mode since the last one.
    DisabledUIButtons.clear();
    ToggledUIButtons.clear();
    for (const UIButton* control : UIButtons) {
        if (!control) continue;
        SceneObject& each = control->Object();
        // Noted before `SetCustomizing` shows them, since afterwards they could not be told from
        // the controls that were visible all along.
        if (!each.IsActiveSelf() && control->CanEditPosition()) DisabledUIButtons.emplace_back(each);
        if (auto* button = each.Get<TouchButton>(); button && button->IsToggle())
            ToggledUIButtons.emplace_back(button);
    }
    // Has to come before the events below: a `UIButton` hears them only while it is enabled.
    SetCustomizing(true);
    // Those that were hidden have not heard of changes that were left unsaved.
    onSizeUI.Raise(startSizeValue = sizeValue);
    // The assignment yields the value it stores, so one number is both kept for `CancelUI` and
    // sent to the controls.
    onOpacityUI.Raise(startOpacityValue = opacityValue);
    SetSaved(true);
    // Controls note their starting positions here, before `onCustomizeUI` allows dragging.
    onOpenCustomizeUI.Raise();
    onOpenCustomizeUIEvent.Fire();
    onCustomizeUI.Raise(true);
}

void UIManager::SetCustomizing(bool on) {
    customizing = on;
    for (SceneObject* control : DisabledUIButtons) {
        if (control) control->SetActive(on);
    }
    for (TouchButton* button : ToggledUIButtons) {
        if (button) button->SetToggle(!on);
    }
    for (SceneObject* hidden : disableOnOpenCustomizeUI) {
        if (hidden) hidden->SetActive(!on);
    }
}

void UIManager::SizeUI(float value) {
    // Step -5 shows as 67% (100 of 150 units), step 0 as 100% and step 5 as 133%.
    sizeValue = value;
    // In percent of the default size: a step of the slider means nothing to the player, and 0 looks like
    // none.
    if (sizeText)
        sizeText->SetText(
            fmt::format("{}%", std::lround(100 * UIButton::SideAtStep(value) / UIButton::DefaultSide())));
    onSizeUI.Raise(value);
    // The call from `OnStart` comes outside a session and so leaves the mark alone.
    if (customizing) SetSaved(false);
}

void UIManager::OpacityUI(float value) {
    opacityValue = value;
    if (opacityText) opacityText->SetText(fmt::format("{:g}", std::nearbyint(value)));
    onOpacityUI.Raise(value);
    if (customizing) SetSaved(false);
}

void UIManager::SetSliders(float size, float opacity) {
    if (sliderSize) sliderSize->SetValue(size);
    if (sliderOpacity) sliderOpacity->SetValue(opacity);
    // Called directly as well, so that the controls and texts follow even where a slider is not
    // set.
    SizeUI(size);
    OpacityUI(opacity);
}

void UIManager::SaveUI() {
    Settings().Update([this](KeyedValues& values) {
        values.Save(kSizeKey, sizeValue);
        values.Save(kOpacityKey, opacityValue);
    });
    // Makes each enabled, movable control store its own position.
    onSaveUI.Raise();
    SetSaved(true);
}

void UIManager::CancelUI() {
    SetSliders(startSizeValue, startOpacityValue);
    onCancelUI.Raise();
}

void UIManager::LoadDefaultUI() {
    // Stores nothing: in a session the new values count as unsaved until `SaveUI`.
    SetSliders(kDefaultSize, kDefaultOpacity);
    onLoadDefaultUI.Raise();
}

void UIManager::TryCloseCustomizeUI() {
    // Without a panel to ask with, it closes at once.
    if (Settings().LoadOr(kSavedKey, true) || !confirmClosePanel) return CloseCustomizeUI();
    confirmClosePanel->SetActive(true);
}

void UIManager::CloseCustomizeUI() {
    // Raised before the controls are hidden again; once disabled they would miss it and still take
    // themselves to be in customising mode.
    onCustomizeUI.Raise(false);
    SetCustomizing(false);
    onCloseCustomizeUI.Fire();
    if (confirmClosePanel) confirmClosePanel->SetActive(false);
    SetSaved(true);
}

}  // namespace hm
