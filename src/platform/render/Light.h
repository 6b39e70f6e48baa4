#pragma once

#include "platform/geometry/Mesh.h"
#include "platform/geometry/Scenery.h"
#include "platform/render/Drawable.h"
#include "platform/tween/Tween.h"

namespace hm {

/// A lamp, which lights only the room that it is in (or only the outdoors), or the scene's sun, which shines
/// along its object's forward axis and is seen in the sky as the moon.
class Light final : public Drawable, public Scenery {
public:
    enum class Kind { Point, Sun };
    enum class Shadows { None, Hard };

    static void Describe(Type<Light>& type);

    Light() : Drawable(Stage::Lights) {}

    void OnEnable() override;
    void OnDisable() override;
    void Submit(FramePlanner& planner) override;

    Tween TweenIntensity(float to, float seconds);
    /// The width of a lamp's glow, in metres; 0 for none.
    float Halo() const { return halo; }

    Kind kind = Kind::Point;  ///< Read when the light is enabled.
    Color color{1, 0.72f, 0.38f};
    float intensity = 1;
    float range = 8;                  ///< Where a lamp's light has faded to nothing, in metres.
    Shadows shadows = Shadows::None;  ///< Only the sun casts any.

private:
    void SubmitMoon(FramePlanner& planner);

    float flicker = 0;  ///< The share by which a flame's brightness wavers.
    float halo = 0;     ///< The width of a lamp's glow in metres, or of the moon's disc in degrees.
    Mesh moon;
};

}  // namespace hm
