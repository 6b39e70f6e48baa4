/*
 * Drives the display from two sides. Game code calls the texts, presets and cancel button
 * directly, while the prompt follows the attached character: its ability events choose m_Ability,
 * and UpdateMessage draws the prompt, button and crosshair from it. Dialogs and notifications
 * share Show, which differs only by the Slide it is given. OnAttachCharacter resets the item
 * buttons and the prompt before it subscribes to the next character, so nothing of the last one
 * stays on screen.
 */
#include "game/HUDManager/HUDManager.h"

#include "game/player/PickupInfo.h"
#include "platform/character/CharacterEvents.h"
#include "platform/character/abilities/DetectObjectAbility.h"
#include "platform/character/camera/CameraController.h"
#include "platform/localisation/Localisation.h"
#include "platform/scene/Activation.h"
#include "platform/scene/Type.h"
#include "platform/tween/PoseTweens.h"
#include "platform/widgets/Button.h"
#include "platform/widgets/CanvasGroup.h"
#include "platform/widgets/Image.h"
#include "platform/widgets/Text.h"
#include "platform/widgets/TweenAnimation.h"
#include "platform/widgets/Widget.h"
#include "platform/widgets/WidgetTweens.h"
#include "platform/widgets/touch/TouchButton.h"
#include "platform/widgets/touch/TouchButtonSprites.h"

namespace hm {
namespace {

constexpr float kCrosshairSeconds = 0.25f;
constexpr float kCrosshairPromptScale = 1.1f;
constexpr float kDialogMargin = 40;
constexpr float kNotificationMargin = 60;
constexpr float kShrunkScale = 0.01f;
constexpr std::string_view kHoldState = "InteractContinuous";

/// The group that fades a text: its own, or that of its box.
CanvasGroup* GroupOf(const Text* text) {
    // Null for a null text, so a caller that has tested the group has tested the text as well.
    return text ? text->Object().GetInParents<CanvasGroup>() : nullptr;
}

/// A pickup or a ladder is named by the object in sight, not by the ability.
void NameDetectedObject(Ability& ability) {
    if (ability.State() != "Pickup" && ability.State() != "LadderClimb") return;
    const auto* detector = dynamic_cast<const DetectObjectAbility*>(&ability);
    const SceneObject* detected = detector ? detector->DetectedObject() : nullptr;
    // If nothing is detected, or it carries no PickupInfo, the ability keeps the message it
    // already has.
    if (const auto* info = detected ? detected->GetInParents<PickupInfo>() : nullptr) {
        ability.SetAbilityMessageText(info->GetLocalizedName());
    }
}

}  // namespace

void HUDManager::Describe(Type<HUDManager>& type) {
    type.Base<StateBehaviour>()
        .Field("imageCrosshair", &HUDManager::imageCrosshair)
        .Field("defaultCrosshairColor", &HUDManager::defaultCrosshairColor)
        .Field("interactCrosshairColor", &HUDManager::interactCrosshairColor)
        .Field("panelBlack", &HUDManager::panelBlack)
        .Field("buttonCancel", &HUDManager::buttonCancel)
        .Field("buttonInventory", &HUDManager::buttonInventory)
        .Field("buttonInteract", &HUDManager::buttonInteract)
        .Field("buttonDrop", &HUDManager::buttonDrop)
        .Field("buttonsAttack", &HUDManager::buttonsAttack)
        .Field("buttonReload", &HUDManager::buttonReload)
        .Field("buttonZoom", &HUDManager::buttonZoom)
        .Field("fireTouchButtonSpriteAnimators", &HUDManager::fireTouchButtonSpriteAnimators)
        .Field("defaultFireIcon", &HUDManager::defaultFireIcon)
        .Field("textCenter", &HUDManager::textCenter)
        .Field("textDialog", &HUDManager::textDialog)
        .Field("textNotification", &HUDManager::textNotification)
        .Field("defaultTextDialogDuration", &HUDManager::defaultTextDialogDuration, NotNegative)
        .Field("defaultTextNotificationDuration", &HUDManager::defaultTextNotificationDuration, NotNegative)
        .Field("durationFadeTextDialog", &HUDManager::durationFadeTextDialog, NotNegative)
        .Field("durationFadeTextNotification", &HUDManager::durationFadeTextNotification, NotNegative)
        .Field("durationFadeTextCenter", &HUDManager::durationFadeTextCenter, NotNegative)
        .Field("endMovePositionDialog", &HUDManager::endMovePositionDialog)
        .Field("endMovePositionNotification", &HUDManager::endMovePositionNotification)
        .Operation("SetVisibleCrosshair", &HUDManager::SetVisibleCrosshair);
}

HM_COMPONENT(HUDManager);

void HUDManager::OnCreate() {
    StateBehaviour::OnCreate();
    // DisableAllButtons covers only the buttons of the item in hand, so the interact button is
    // hidden separately.
    SetActive(buttonInteract, false);
    DisableAllButtons();
}

void HUDManager::OnEnable() {
    FollowCharacter(WhileEnabled(), [this](SceneObject* character) { OnAttachCharacter(character); });
    // The prompt stays up behind the pause menu, where the language can change.
    Localisation::OnLanguageChanged().Subscribe(WhileEnabled(), [this] {
        if (!m_Ability) return;
        // The name was stored in the ability in the old language. It has to be fetched again
        // before UpdateMessage reads it.
        NameDetectedObject(*m_Ability);
        UpdateMessage();
    });
}

void HUDManager::OnStart() {
    if (textCenter) textCenter->SetText("");
    if (textDialog) textDialog->SetText("");
    for (const Text* text : {textCenter, textDialog, textNotification}) {
        // The texts are hidden by their group's alpha, which Show raises and HideDialog reads to
        // tell whether a dialog is up.
        if (CanvasGroup* group = GroupOf(text)) group->SetAlpha(0);
    }
    if (buttonCancel) buttonCancel->Object().SetActive(false);
}

void HUDManager::TextDialog(const std::string& text, float duration, float delay) {
    Show({textDialog, -1, kDialogMargin, endMovePositionDialog, durationFadeTextDialog}, text, duration,
         delay);
}

void HUDManager::TextNotification(const std::string& text, float duration, float delay) {
    Show(
        {textNotification, 1, kNotificationMargin, endMovePositionNotification, durationFadeTextNotification},
        text, duration, delay);
}

void HUDManager::Show(const Slide& slide, const std::string& text, float duration, float delay) {
    if (delay > 0) {
        Start(ShowLater(slide, text, duration, delay));
        return;
    }
    CanvasGroup* group = GroupOf(slide.text);
    if (!group) return;
    // The group's object is the box that moves, so text and background slide and fade as one.
    Widget& box = Widget::Of(group->Object());
    // Tweens of the text before may still be waiting to slide the box out. They are dealt with
    // before new ones start, or they would hide the new text early.
    tween::Rewind(box.Object());
    tween::Rewind(*group);
    slide.text->SetText(text);
    // Measured after SetText, because the height depends on the new words. A dialog 60 high hides
    // at -1 * (60 + 40) = -100, a notification of that height at 1 * (60 + 60) = 120.
    const float hiddenAt = slide.edge * (slide.text->PreferredHeight() + slide.margin);
    box.SetAnchoredPosition({box.AnchoredPosition().x, hiddenAt});
    tween::Alpha(*group, 1, slide.fadeSeconds).From(0.0f);
    tween::AnchoredMoveY(box, slide.shownAt, slide.fadeSeconds);
    // The delay runs from now, not from the end of the slide in. With a duration of 7 and a fade
    // of 0.3, the text is fully in at 0.3, starts to leave at 7 and is gone at 7.3.
    tween::AnchoredMoveY(box, hiddenAt, slide.fadeSeconds).Delay(duration);
    tween::Alpha(*group, 0, slide.fadeSeconds).Delay(duration);
}

void HUDManager::HideDialog() {
    CanvasGroup* group = GroupOf(textDialog);
    if (!group || group->alpha <= 0) return;
    Widget& box = Widget::Of(group->Object());
    // This also removes the slide out that Show had queued. The box then leaves from wherever it
    // is, even halfway in.
    tween::Kill(box.Object());
    tween::Kill(*group);
    // The same place that Show computes for the bottom edge, so the two must change together.
    const float hiddenAt = -(textDialog->PreferredHeight() + kDialogMargin);
    tween::AnchoredMoveY(box, hiddenAt, durationFadeTextDialog);
    tween::Alpha(*group, 0, durationFadeTextDialog);
}

// The slide and text are taken by value because the routine outlives the call that starts it;
// references could dangle after the wait. The final 0 makes Show act at once instead of scheduling
// again.
Routine HUDManager::ShowLater(Slide slide, std::string text, float duration, float delay) {
    co_await Seconds(delay);
    Show(slide, text, duration, 0);
}

void HUDManager::OnAttachCharacter(SceneObject* character) {
    DisableAllButtons();
    // Ends the subscriptions to the last character, so that its events can no longer set
    // m_Ability. The same lifetime then holds the new subscriptions.
    attachment.EndTies();
    m_Ability = nullptr;
    SetActive(buttonInteract, false);
    ClearTextCenterAndCrosshair();
    LinkStates(character);
    // With no character, the display is left in its reset state.
    if (!character) return;
    character->Bus(kOnAbilityMessageCanStart).Subscribe(attachment, [this](Ability& ability, bool canStart) {
        OnAbilityMessageCanStart(ability, canStart);
    });
    character->Bus(kOnCharacterAbilityActive)
        .Subscribe(attachment, [this](const Ability& ability, bool active) {
            // Completes the exception in OnAbilityMessageCanStart, which leaves the button up
            // during a hold. When the hold ends with no prompt to show, this is what hides it.
            if (!active && !m_Ability && ability.State() == kHoldState) SetActive(buttonInteract, false);
        });
}

void HUDManager::OnAbilityMessageCanStart(Ability& ability, bool canStart) {
    // A lower index has priority. While the prompt of index 2 is up, an event from 5 is ignored,
    // one from 1 can take over, and 2 itself still gets through to withdraw its prompt.
    if (m_Ability && m_Ability->Index() < ability.Index()) return;
    NameDetectedObject(ability);
    // The finger stays on the button while something is held open.
    if (ability.State() != kHoldState || !ability.IsActive()) SetActive(buttonInteract, false);
    m_Ability = canStart ? &ability : nullptr;
    UpdateMessage();
}

void HUDManager::UpdateMessage() const {
    TextCenter(m_Ability ? m_Ability->AbilityMessageText() : "");
    // This only ever shows the button. Hiding is left to the callers, since a hold may need the
    // button after its prompt is gone.
    if (m_Ability) SetActive(buttonInteract, true);
    if (!imageCrosshair) return;
    tween::Tint(*imageCrosshair, m_Ability ? interactCrosshairColor : defaultCrosshairColor,
                kCrosshairSeconds);
    tween::Scale(imageCrosshair->Object(), Vec3(m_Ability ? kCrosshairPromptScale : 1), kCrosshairSeconds);
}

void HUDManager::TextCenter(const std::string& text) const {
    // For an empty text the old words stay in place, so that they fade out instead of vanishing at
    // once.
    if (textCenter && !text.empty()) textCenter->SetText(text);
    if (CanvasGroup* group = GroupOf(textCenter))
        tween::Alpha(*group, text.empty() ? 0 : 1, durationFadeTextCenter);
}

void HUDManager::ClearTextCenterAndCrosshair() const {
    TextCenter("");
    if (!imageCrosshair) return;
    // A tween still running would overwrite the colour and scale set below.
    tween::Kill(*imageCrosshair);
    tween::Kill(imageCrosshair->Object());
    imageCrosshair->SetColor(defaultCrosshairColor);
    imageCrosshair->Object().SetLocalScale(Vec3(1));
}

void HUDManager::SetVisibleCrosshair(bool visible) {
    visibleCrosshair = visible;
    if (imageCrosshair) imageCrosshair->Object().SetActive(visible);
}

CanvasGroup* HUDManager::PanelBlack() const {
    return panelBlack;
}

void HUDManager::ButtonCancelEnable(const Lifetime& owner, std::function<void()> action) {
    if (!buttonCancel) return;
    // A hiding that is still under way would take the button from under the new view.
    cancelHiding.Cancel();
    // Without this, the action of an earlier view would run on the same click.
    buttonCancel->RemoveClickListeners();
    buttonCancel->AddClickListener(owner, std::move(action));
    buttonCancel->Object().SetActive(true);
    if (auto* animation = buttonCancel->Object().Get<TweenAnimation>()) animation->PlayForward();
    if (!buttonInventory) return;
    // Stays off until ButtonCloseOutDisableEnd, so the inventory's binding does not come back
    // while the cancel button is still leaving.
    buttonInventory->SetPressBinding(false);
    tween::Scale(buttonInventory->Object(), Vec3(kShrunkScale), CancelSeconds());
}

void HUDManager::ButtonCancelDisable() {
    if (!buttonCancel) return;
    if (auto* animation = buttonCancel->Object().Get<TweenAnimation>()) animation->PlayBackwards();
    cancelHiding.Cancel();
    // The button must stay active while its animation plays backwards, so hiding it waits for that
    // duration. Cancelling the earlier call first keeps a single hiding pending.
    cancelHiding = Delay(*this, CancelSeconds(), [this] { ButtonCloseOutDisableEnd(); });
    if (buttonInventory) tween::Scale(buttonInventory->Object(), Vec3(1), CancelSeconds());
}

void HUDManager::ButtonCloseOutDisableEnd() const {
    if (buttonInventory) buttonInventory->SetPressBinding(true);
    if (buttonCancel) buttonCancel->Object().SetActive(false);
}

// Reads buttonCancel without a test: both callers return early when it is null. With no animation
// the result is 0.
float HUDManager::CancelSeconds() const {
    const auto* animation = buttonCancel->Object().Get<TweenAnimation>();
    return animation ? animation->Duration() : 0;
}

void HUDManager::DisableAllButtons() const {
    // Puts the default icon back, so the next weapon does not inherit a custom one.
    SetCustomFireIcon(defaultFireIcon);
    SetActive(buttonsAttack, false);
    SetActive({buttonDrop, buttonReload, buttonZoom}, false);
}

void HUDManager::PresetMeleeWeapon() const {
    SetActive(buttonsAttack, true);
}

void HUDManager::PresetWeapon() const {
    PresetMeleeWeapon();
    SetActive(buttonReload, true);
}

// Builds on the smaller presets: attack and reload from PresetWeapon, drop from PresetItem, then
// zoom. PresetWeapon alone does not show the drop button.
void HUDManager::PresetWeaponWithZoom() const {
    PresetWeapon();
    PresetItem();
    SetActive(buttonZoom, true);
}

void HUDManager::PresetItem() const {
    SetActive(buttonDrop, true);
}

void HUDManager::SetCustomFireIcon(const Sprite& icon) const {
    for (TouchButtonSprites* sprites : fireTouchButtonSpriteAnimators) {
        if (sprites) sprites->SetNeutralSprite(icon);
    }
}

}  // namespace hm
