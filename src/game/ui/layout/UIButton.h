#pragma once

#include "platform/scene/Component.h"

namespace hm {

class TouchButton;

/// Lets the player arrange the touch control on its object. Positions are stored as anchored positions, which
/// mean the same on every screen.
class UIButton final : public Component {
public:
    static void Describe(Type<UIButton>& type);

    bool CanEditPosition() const { return canEditPosition; }
    /// The side of a sizable control at a step of the size slider, in canvas units; the default at step 0.
    static float SideAtStep(float step);
    static float DefaultSide() { return SideAtStep(0); }

    void OnCreate() override;
    void OnEnable() override;
    void OnFrame() override;

private:
    void OnCustomizeUI(bool on);
    void OnSizeUI(float step) const;
    void OnOpacityUI(float percent) const;
    void Place(Vec3 position) const;
    /// Moves the button's middle to that place, or as near as keeps all of it on the screen.
    void MoveOnScreen(Vec2 pixels, float highest) const;
    std::string Key(std::string_view suffix) const { return Object().Name() + std::string(suffix); }

    bool canEditPosition = true;
    bool canEditSize = true;
    bool canEditOpacity = true;

    Ref<TouchButton> touchButton;
    bool customizeUI = false;
    Vec3 defaultPosition{0};
    Vec3 startPosition{0};  ///< Where it was when customising began.
};

}  // namespace hm
