/*
 * Keeps the renderer's list of live cameras and works out what each one sees. Cameras join the
 * list when enabled and leave it when disabled, so it stays in the order of enabling. The world
 * and the foreground share one eye and field of view and differ only in their clip distances.
 */
#include "platform/render/Camera.h"

#include <glm/ext/matrix_clip_space.hpp>

#include "platform/render/Renderer.h"
#include "platform/render/Screen.h"
#include "platform/scene/Type.h"
#include "platform/scene/World.h"

namespace hm {
namespace {

// Starts nearer than the default near clip of 0.08, so that an item held close to the eye is not
// cut open; anything beyond 10 metres is clipped.
constexpr float kForegroundNear = 0.01f, kForegroundFar = 10;

}  // namespace

HM_COMPONENT(Camera);
HM_COMPONENT(Foreground);

void Camera::Describe(Type<Camera>& type) {
    type.Field("fieldOfView", &Camera::fieldOfView, Positive)
        .Field("nearClip", &Camera::nearClip, Positive)
        .Field("farClip", &Camera::farClip, Positive)
        .Field("backgroundColor", &Camera::backgroundColor)
        .Field("fogScale", &Camera::fogScale, Positive)
        .Field("layers", &Camera::layers)
        .Field("priority", &Camera::priority);
}

Camera* Camera::Current() {
    return Use<Renderer>().CurrentCamera();
}

Camera* Camera::Main() {
    const SceneObject* object = FindWithTag("MainCamera");
    return object ? object->Get<Camera>() : nullptr;
}

void Camera::OnEnable() {
    Use<Renderer>().cameras.push_back(this);
}

void Camera::OnDisable() {
    std::erase(Use<Renderer>().cameras, this);
}

// Undoes the object's position and rotation but ignores its scale: from an unturned camera at z 5,
// a point at z 7 lies 2 metres ahead. Depth comes out from -1 to 1.
Mat4 Camera::WorldToClip(float nearest, float farthest) const {
    const Quat undo = inverse(Object().Rotation());
    return glm::perspectiveLH_NO(radians(fieldOfView), Use<Screen>().Aspect(), nearest, farthest) *
           Compose(undo * -Object().Position(), undo, Vec3(1));
}

Viewpoint Camera::View() const {
    const Mat4 worldToClip = WorldToClip(nearClip, farClip);
    // A fog end of 48 metres and a fog scale of 2 let this camera see 96 metres.
    return {Object().Position(), Object().Rotation(), worldToClip, Frustum(worldToClip),
            Atmosphere::Current().fogEnd * fogScale};
}

Mat4 Camera::ForegroundToClip() const {
    return WorldToClip(kForegroundNear, kForegroundFar);
}

}  // namespace hm
