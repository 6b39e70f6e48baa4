#pragma once

#include "platform/geometry/Material.h"
#include "platform/scene/Component.h"
#include "platform/tween/Tween.h"

namespace hm {

/// Fades a shared material's colour and emission to red, and back to what they were.
class FadeMaterial final : public Component {
public:
    static void Describe(Type<FadeMaterial>& type);

    void OnCreate() override;
    void OnFrame() override;
    void OnDisable() override { Reset(); }

    void FadeColorToRed();
    void FadeColorToBlack();
    void FadeEmissionColorToRed();
    void FadeEmissionColorToBlack();
    /// Gives the material its own colours back; the fades keep their progress.
    void Reset();

private:
    Tween Fade(std::string_view channel, float& share, float to, float seconds);

    Material material;
    Color changeColorTo{1, 0, 0, 1};
    Color changeEmissionColorTo{1, 0, 0, 1};
    float transitionDurationColor = 1;
    float transitionDurationEmissionColor = 1;
    float colorLerp = 0;
    float emissionColorLerp = 0;
    Tween colorTween;
    Tween emissionColorTween;
    Color defaultColor;
    Color defaultEmissionColor;
};

}  // namespace hm
