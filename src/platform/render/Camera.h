#pragma once

#include "platform/render/Atmosphere.h"
#include "platform/render/plan/Viewpoint.h"
#include "platform/scene/Layer.h"

namespace hm {

/// Looks along its object's forward axis. Only one camera is shown at a time: see `Current`.
class Camera final : public Component {
public:
    static void Describe(Type<Camera>& type);

    /// The live camera of the highest priority, and of those the one enabled last; or null.
    static Camera* Current();
    /// The camera on the active object tagged "MainCamera", or null. It searches the scene: keep what it
    /// finds.
    static Camera* Main();

    void OnEnable() override;
    void OnDisable() override;

    Viewpoint View() const;
    Mat4 ForegroundToClip() const;

    float fieldOfView = 60;  ///< From top to bottom, in degrees.
    float nearClip = 0.08f, farClip = 450;
    Color backgroundColor = kNightAir;  ///< The sky at the horizon.
    float fogScale = 1;                 ///< Sees this many times as far through the fog.
    LayerMask layers = LayerMask::All();
    int priority = 0;

private:
    Mat4 WorldToClip(float nearest, float farthest) const;
};

/// Whatever is below this object, such as the item in the hand, is drawn in front of the world and so never
/// cuts into a wall.
class Foreground final : public Component {};

}  // namespace hm
