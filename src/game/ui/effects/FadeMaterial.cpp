/*
 * Keeps two shares between 0 and 1, one for the colour and one for the emission, and each frame
 * paints the material as a mix of its original and target colours at those shares. The scene
 * operations only start tweens that move the shares; `OnFrame` does the painting.
 */
#include "game/ui/effects/FadeMaterial.h"

#include "platform/scene/Type.h"

namespace hm {
namespace {

// Holds back the return of the colour only; the emission starts back at once.
constexpr float kFadeBackDelay = 0.4f;

}  // namespace

HM_COMPONENT(FadeMaterial);

void FadeMaterial::Describe(Type<FadeMaterial>& type) {
    type.Field("material", &FadeMaterial::material)
        .Field("changeColorTo", &FadeMaterial::changeColorTo)
        .Field("changeEmissionColorTo", &FadeMaterial::changeEmissionColorTo)
        .Field("transitionDurationColor", &FadeMaterial::transitionDurationColor, NotNegative)
        .Field("transitionDurationEmissionColor", &FadeMaterial::transitionDurationEmissionColor, NotNegative)
        .Operation("FadeColorToRed", &FadeMaterial::FadeColorToRed)
        .Operation("FadeColorToBlack", &FadeMaterial::FadeColorToBlack)
        .Operation("FadeEmissionColorToRed", &FadeMaterial::FadeEmissionColorToRed)
        .Operation("FadeEmissionColorToBlack", &FadeMaterial::FadeEmissionColorToBlack)
        .Operation("Reset", &FadeMaterial::Reset);
}

void FadeMaterial::OnCreate() {
    // Taken before the first fade, since a colour read later could be a half-faded one and would
    // then pass for the original.
    defaultColor = material.Color();
    defaultEmissionColor = material.EmissionColor();
}

void FadeMaterial::OnFrame() {
    material.SetColor(Mix(defaultColor, changeColorTo, Clamp01(colorLerp)));
    material.SetEmissionColor(Mix(defaultEmissionColor, changeEmissionColorTo, Clamp01(emissionColorLerp)));
}

Tween FadeMaterial::Fade(std::string_view channel, float& share, float to, float seconds) {
    // The lambdas hold on to `share` by reference, so it has to be a member that outlives the
    // tween, not a local.
    return tween::Value(
        *this, channel, [&share] { return share; }, [&share](float value) { share = value; }, to, seconds);
}

void FadeMaterial::FadeColorToRed() {
    colorTween = Fade("color", colorLerp, 1, transitionDurationColor);
}

void FadeMaterial::FadeColorToBlack() {
    // Share 0 stands for the material's own colour, whatever that is, not for black.
    colorTween = Fade("color", colorLerp, 0, transitionDurationColor).Delay(kFadeBackDelay);
}

void FadeMaterial::FadeEmissionColorToRed() {
    emissionColorTween = Fade("emission", emissionColorLerp, 1, transitionDurationEmissionColor);
}

void FadeMaterial::FadeEmissionColorToBlack() {
    emissionColorTween = Fade("emission", emissionColorLerp, 0, transitionDurationEmissionColor);
}

void FadeMaterial::Reset() {
    material.SetColor(defaultColor);
    material.SetEmissionColor(defaultEmissionColor);
}

}  // namespace hm
