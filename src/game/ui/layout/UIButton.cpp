/*
 * Applies the stored layout to a touch control when it is created, then follows the events of
 * `UIManager` and, while customising, the player's finger. Size and opacity are stored by
 * `UIManager`, but each control stores its own position, and only on `onSaveUI`. The keys are
 * built from the object's name, so two controls with the same name would share their positions.
 */
#include "game/ui/layout/UIButton.h"

#include "game/ui/layout/UIManager.h"
#include "platform/core/Engine.h"
#include "platform/render/Screen.h"
#include "platform/scene/Type.h"
#include "platform/store/Store.h"
#include "platform/widgets/CanvasGroup.h"
#include "platform/widgets/Widget.h"
#include "platform/widgets/touch/TouchButton.h"
#include "platform/widgets/touch/TouchJoystick.h"

namespace hm {
namespace {

constexpr float kMiddleSize = 150;
constexpr float kSizePerStep = 10;
constexpr float kSizeSteps = 5;
/// No control is dragged higher, in canvas units; the top row of the HUD is above.
constexpr float kHighestDrag = 850;

}  // namespace

void UIButton::Describe(Type<UIButton>& type) {
    type.Field("canEditPosition", &UIButton::canEditPosition)
        .Field("canEditSize", &UIButton::canEditSize)
        .Field("canEditOpacity", &UIButton::canEditOpacity);
}

HM_COMPONENT(UIButton);

// Not left for the start step, which a hidden button would only reach in the middle of an editing.
void UIButton::OnCreate() {
    touchButton = Object().Get<TouchButton>();
    StoredFile& settings = Provided<Store>()->Defaults();
    OnSizeUI(settings.LoadOr(UIManager::kSizeKey, 0.0f));
    OnOpacityUI(settings.LoadOr(UIManager::kOpacityKey, 100.0f));
    if (!canEditPosition) return;
    defaultPosition = Object().LocalPosition();
    // The first run stores the position from the scene; from then on the stored one counts as the
    // default.
    if (!settings.Load(Key("DefaultPosition"), defaultPosition))
        settings.Save(Key("DefaultPosition"), defaultPosition);
    if (Vec3 stored; settings.Load(Key("CurrentPosition"), stored)) Place(stored);
}

void UIButton::OnEnable() {
    // The subscriptions last only while the control is enabled, so a hidden control misses what is
    // raised in the meantime.
    UIManager::onCustomizeUI.Subscribe(WhileEnabled(), [this](bool on) { OnCustomizeUI(on); });
    UIManager::onSizeUI.Subscribe(WhileEnabled(), [this](float step) { OnSizeUI(step); });
    UIManager::onOpacityUI.Subscribe(WhileEnabled(), [this](float percent) { OnOpacityUI(percent); });
    if (!canEditPosition) return;
    UIManager::onOpenCustomizeUI.Subscribe(WhileEnabled(),
                                           [this] { startPosition = Object().LocalPosition(); });
    UIManager::onCancelUI.Subscribe(WhileEnabled(), [this] { Place(startPosition); });
    UIManager::onLoadDefaultUI.Subscribe(WhileEnabled(), [this] { Place(defaultPosition); });
    UIManager::onSaveUI.Subscribe(WhileEnabled(), [this] {
        Provided<Store>()->Defaults().Save(Key("CurrentPosition"), Object().LocalPosition());
    });
}

void UIButton::OnFrame() {
    if (!customizeUI || !touchButton) return;
    // A press alone marks the layout as unsaved, even if the control does not move.
    if (touchButton->JustPressed()) UIManager::SetSaved(false);
    if (!touchButton->Pressed()) return;
    Widget& widget = Widget::Of(Object());
    // A control 150 units high that covers 300 pixels gives 2, which puts the drag limit at 850 *
    // 2 = 1700 pixels.
    const float pixelsPerUnit = widget.ScreenRect().Size().y / widget.Size().y;
    MoveOnScreen(touchButton->LastFinger().position, kHighestDrag * pixelsPerUnit);
}

void UIButton::OnCustomizeUI(bool on) {
    if (touchButton) touchButton->SetPressBinding(!on);
    if (auto* joystick = Object().Get<TouchJoystick>()) joystick->SetEnabled(!on);
    customizeUI = on && canEditPosition;
}

void UIButton::OnSizeUI(float step) const {
    // Written as a negated comparison so that NaN is refused too. A step such as 2.5 or 6 leaves
    // the size as it is.
    if (!canEditSize || !(std::abs(step) <= kSizeSteps) || step != std::floor(step)) return;
    Widget::Of(Object()).SetSize(Vec2(SideAtStep(step)));
}

float UIButton::SideAtStep(float step) {
    // Steps -5 to 5 give sides from 100 to 200.
    return kMiddleSize + kSizePerStep * step;
}

void UIButton::OnOpacityUI(float percent) const {
    if (auto* canvasGroup = Object().Get<CanvasGroup>(); canvasGroup && canEditOpacity) {
        // A control that has faded to nothing would take no touches, and could not be found again.
        constexpr float kFaintest = 0.02f;
        canvasGroup->SetAlpha(clamp(percent / 100, kFaintest, 1.0f));
    }
}

void UIButton::Place(Vec3 position) const {
    if (!touchButton) return;
    constexpr float kFarthest = 1e5f;
    Object().SetLocalPosition(clamp(position, -kFarthest, kFarthest));
    // The position may lie off this screen, so the place it led to is read back and pulled inside.
    // The limit here is the whole screen height, not the lower one for dragging.
    MoveOnScreen(touchButton->ScreenPosition(), Use<Screen>().Size().y);
}

void UIButton::MoveOnScreen(Vec2 pixels, float highest) const {
    const Vec2 half = Widget::Of(Object()).ScreenRect().Size() / 2.0f;
    pixels.y = std::min(pixels.y, highest);
    // On a screen 1000 pixels wide, a control 200 wide keeps its middle between 100 and 900. For a
    // control larger than the screen, the `max` stops the upper bound from falling below the lower
    // one.
    touchButton->MoveTo(clamp(pixels, half, glm::max(half, Use<Screen>().Size() - half)));
}

}  // namespace hm
