#pragma once

#include "platform/character/StateBehaviour.h"
#include "platform/core/Scheduler.h"
#include "platform/widgets/Sprite.h"

namespace hm {

class Ability;
class Button;
class CanvasGroup;
class Image;
class Text;
class TouchButton;
class TouchButtonSprites;

/// The heads-up display: the prompt and crosshair, the dialog and notification texts, the buttons of the item
/// in hand, the cancel button and the black panel. The texts that it is given are already translated.
class HUDManager final : public StateBehaviour {
public:
    static void Describe(Type<HUDManager>& type);

    /// A text slides in, stays for `duration` seconds and slides out. It replaces the one before it.
    void TextDialog(const std::string& text) { TextDialog(text, defaultTextDialogDuration); }
    void TextDialog(const std::string& text, float duration, float delay = 0);
    /// Slides a dialog text that is showing out at once; one that is still to come still comes.
    void HideDialog();
    void TextNotification(const std::string& text) {
        TextNotification(text, defaultTextNotificationDuration);
    }
    void TextNotification(const std::string& text, float duration, float delay = 0);
    float DefaultTextDialogDuration() const { return defaultTextDialogDuration; }
    float DefaultTextNotificationDuration() const { return defaultTextNotificationDuration; }

    /// An empty text fades the prompt out.
    void TextCenter(const std::string& text) const;
    void ClearTextCenterAndCrosshair() const;
    bool VisibleCrosshair() const { return visibleCrosshair; }
    void SetVisibleCrosshair(bool visible);
    CanvasGroup* PanelBlack() const;

    /// Shows the cancel button, with `action` as its only listener for as long as `owner` lasts.
    void ButtonCancelEnable(const Lifetime& owner, std::function<void()> action);
    void ButtonCancelDisable();
    void ButtonCloseOutDisableEnd() const;

    /// The presets only show buttons; this hides them all again.
    void DisableAllButtons() const;
    void PresetWeapon() const;
    void PresetMeleeWeapon() const;
    void PresetWeaponWithZoom() const;
    void PresetItem() const;
    void PresetWalkie() const { PresetMeleeWeapon(); }
    void SetCustomFireIcon(const Sprite& icon) const;

    void OnCreate() override;
    void OnEnable() override;
    void OnStart() override;

private:
    /// A text in a box, its parent, that slides in from an edge of the screen.
    struct Slide {
        Ref<Text> text;
        float edge;    ///< -1 for the bottom, 1 for the top.
        float margin;  ///< How far beyond the text's height it hides.
        float shownAt;
        float fadeSeconds;
    };

    void Show(const Slide& slide, const std::string& text, float duration, float delay);
    Routine ShowLater(Slide slide, std::string text, float duration, float delay);
    void OnAttachCharacter(SceneObject* character);
    void OnAbilityMessageCanStart(Ability& ability, bool canStart);
    void UpdateMessage() const;
    float CancelSeconds() const;

    Ref<Image> imageCrosshair;
    bool visibleCrosshair = true;
    Color defaultCrosshairColor = kWhite;
    Color interactCrosshairColor{0, 1, 0, 1};
    Ref<CanvasGroup> panelBlack;
    Ref<Button> buttonCancel;
    Ref<TouchButton> buttonInventory;
    Ref<SceneObject> buttonInteract;
    Ref<SceneObject> buttonDrop;
    std::vector<Ref<SceneObject>> buttonsAttack;
    Ref<SceneObject> buttonReload;
    Ref<SceneObject> buttonZoom;
    std::vector<Ref<TouchButtonSprites>> fireTouchButtonSpriteAnimators;
    Sprite defaultFireIcon;
    Ref<Text> textCenter;
    Ref<Text> textDialog;
    Ref<Text> textNotification;
    float defaultTextDialogDuration = 7;
    float defaultTextNotificationDuration = 7;
    float durationFadeTextDialog = 0.3f;
    float durationFadeTextNotification = 0.3f;
    float durationFadeTextCenter = 0.3f;
    float endMovePositionDialog = 0;
    float endMovePositionNotification = 0;

    Ref<Ability> m_Ability;  ///< The one whose prompt is shown.
    Lifetime attachment;     ///< Ends when another character is attached.
    DelayedCall cancelHiding;
};

}  // namespace hm
