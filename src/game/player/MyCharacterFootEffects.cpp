/*
 * Answers a footstep from the animation by casting a short ray down through the body's origin and
 * playing the surface effect at the hit.
 */
#include "game/player/MyCharacterFootEffects.h"

#include "platform/character/SurfaceEffects.h"
#include "platform/physics/Physics.h"
#include "platform/scene/Type.h"

namespace hm {
namespace {

constexpr float kRayRise = 0.2f;
// From 0.2 above the origin the ray reaches 0.01 below it, so a foot in the air stays silent.
constexpr float kRayLength = 0.21f;
constexpr int kWaterLayer = 4;

}  // namespace

void MyCharacterFootEffects::Describe(Type<MyCharacterFootEffects>& type) {
    type.Field("m_SurfaceImpact", &MyCharacterFootEffects::m_SurfaceImpact)
        .Operation("FootStep", &MyCharacterFootEffects::FootStep);
}
HM_COMPONENT(MyCharacterFootEffects);

void MyCharacterFootEffects::FootStep() {
    const SceneObject& body = Object();
    // Water and the body itself are skipped, so the ray finds the ground beneath.
    const PhysicsQuery ground{.layers = LayerMask{~LayerMask::Of(kWaterLayer).bits}, .except = &body};
    const auto hit =
        Use<Physics>().Raycast(body.Position() + body.Up() * kRayRise, -body.Up(), kRayLength, ground);
    if (hit && m_SurfaceImpact) m_SurfaceImpact->Play(*hit, body.Forward());
}

}  // namespace hm
