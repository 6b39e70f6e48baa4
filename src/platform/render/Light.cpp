/*
 * Offers lamps and the moon to the planner. A sun is also listed with the renderer while it is
 * enabled, and its Submit draws only the moon's disc, whatever its intensity. A lamp adds its
 * light and, if it has one, a halo that wavers with it.
 */
#include "platform/render/Light.h"

#include "platform/core/Engine.h"
#include "platform/core/Time.h"
#include "platform/geometry/Dice.h"
#include "platform/render/Renderer.h"
#include "platform/render/plan/FramePlanner.h"
#include "platform/scene/Type.h"

namespace hm {
namespace {

/// An intensity of 1 makes a comfortable pool of light on snow.
constexpr float kLampGain = 3;
constexpr float kHaloOpacity = 0.6f;
constexpr float kFlickersPerSecond = 8;

// Within the default far clip of 450; a camera with a shorter one than this can cut the moon off.
constexpr float kMoonDistance = 400;
/// The share of its picture that the moon's disc takes.
constexpr float kMoonDiscShare = 0.3f;
constexpr Color kMoonColor{0.9f, 0.94f, 1};

}  // namespace

HM_COMPONENT(Light);

void Light::Describe(Type<Light>& type) {
    type.Field("kind", &Light::kind)
        .Field("color", &Light::color)
        .Field("intensity", &Light::intensity, NotNegative)
        .Field("range", &Light::range, Positive)
        .Field("shadows", &Light::shadows)
        .Field("flicker", &Light::flicker, NotNegative)
        .Field("halo", &Light::halo, NotNegative);
}

void Light::OnEnable() {
    Drawable::OnEnable();
    if (kind == Kind::Sun) Use<Renderer>().suns.push_back(this);
}

void Light::OnDisable() {
    Drawable::OnDisable();
    // Done for every kind, since the kind may have changed after enabling; for a light that is not
    // listed it does nothing.
    std::erase(Use<Renderer>().suns, this);
}

Tween Light::TweenIntensity(float to, float seconds) {
    return tween::Value(
        *this, "intensity", [this] { return intensity; }, [this](float value) { intensity = value; }, to,
        seconds);
}

void Light::Submit(FramePlanner& planner) {
    if (kind == Kind::Sun) return SubmitMoon(planner);
    const Vec3 position = Object().Position();
    // A lamp is left out once its whole range lies beyond the fog: with a range of 8 and the fog
    // ending at 48, from 56 metres on. A census counts it at any distance.
    if (intensity <= 0 || range <= 0 ||
        (!planner.TakingCensus() && distance(position, planner.View().eye) - range > planner.View().fogEnd))
        return;

    // Worked out from the place and the time alone, so that submitting leaves no state behind.
    // With a flicker of 0.2, a waver of 0.5 makes the lamp 10% brighter.
    const float waver = Dice(0).For(position).Noise({float(Time::Now()) * kFlickersPerSecond, 0});
    const float brightness = intensity * (1 + flicker * waver);
    planner.AddLight({position, range, color.Rgb() * brightness * kLampGain});
    // The cap keeps the halo's opacity at 0.9 or less.
    if (halo > 0) planner.AddHalo(position, halo, color.WithAlpha(kHaloOpacity * std::min(brightness, 1.5f)));
}

void Light::SubmitMoon(FramePlanner& planner) {
    if (halo <= 0) return;
    // Half the card's width. For a disc of 6 degrees the radius is about 21 metres at this
    // distance, and the card reaches about 70 because the disc fills only part of the picture.
    const float reach = kMoonDistance * radians(halo / 2) / kMoonDiscShare;
    // The card faces the screen rather than the eye, so the disc stays round at the edge of a wide view.
    const Quat facing = planner.View().rotation;
    // Rebuilt on each call because the card moves with the eye, which keeps the moon equally far
    // wherever the camera goes.
    moon.Clear();
    AddCard(moon, planner.View().eye - Object().Forward() * kMoonDistance, facing * kRight * reach,
            facing * kUp * reach, kMoonColor);
    moon.Finish();
    planner.Add(moon, {.blend = Blend::Transparent, .lit = false, .fogged = false, .texture = Pattern::Moon},
                {.room = nullptr});
}

}  // namespace hm
