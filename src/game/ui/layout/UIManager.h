#pragma once

#include "platform/scene/Component.h"
#include "platform/scene/SceneEvent.h"

namespace hm {

class Slider;
class Text;
class TouchButton;
class UIButton;

/// The screen on which the player moves, resizes and fades the touch controls. It talks to their `UIButton`s
/// through its static events.
class UIManager final : public Component {
public:
    static constexpr std::string_view kSizeKey = "SizeUI";
    static constexpr std::string_view kOpacityKey = "OpacityUI";

    static void Describe(Type<UIManager>& type);
    /// Stores whether the layout on the screen is the stored one.
    static void SetSaved(bool saved);

    void OpenCustomizeUI();
    /// A step from -5 to 5.
    void SizeUI(float value);
    /// In percent.
    void OpacityUI(float value);
    void SaveUI();
    void CancelUI();
    void LoadDefaultUI();
    /// Asks first if there are changes that were not saved.
    void TryCloseCustomizeUI();
    void CloseCustomizeUI();

    void OnCreate() override;
    void OnStart() override;

    static inline Event<bool> onCustomizeUI;
    static inline Event<float> onSizeUI;
    static inline Event<float> onOpacityUI;
    static inline Event<> onSaveUI;
    static inline Event<> onCancelUI;
    static inline Event<> onLoadDefaultUI;
    static inline Event<> onOpenCustomizeUI;

private:
    void SetSliders(float size, float opacity);
    void SetCustomizing(bool on);

    Ref<Slider> sliderSize;
    Ref<Text> sizeText;
    Ref<Slider> sliderOpacity;
    Ref<Text> opacityText;
    Ref<SceneObject> confirmClosePanel;
    std::vector<Ref<SceneObject>> disableOnOpenCustomizeUI;
    SceneEvent onOpenCustomizeUIEvent;
    SceneEvent onCloseCustomizeUI;

    bool customizing = false;
    float sizeValue = 0;
    float opacityValue = 100;
    float startSizeValue = 0;
    float startOpacityValue = 100;
    std::vector<Ref<UIButton>> UIButtons;
    std::vector<Ref<SceneObject>> DisabledUIButtons;  ///< Shown only while customising.
    std::vector<Ref<TouchButton>> ToggledUIButtons;   ///< Their toggle mode is off while customising.
};

}  // namespace hm
