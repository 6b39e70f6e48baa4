#pragma once

#include "platform/scene/Component.h"

namespace hm {

/// Takes the camera from a character to a fixed pose and brings it back. Meanwhile the character has no
/// controls and its item is put away.
class CameraFlight {
public:
    using Done = std::function<void()>;

    /// Suspends input and flies to `endPoint`.
    void Leave(SceneObject& character, const SceneObject& endPoint, float seconds, Done arrived);
    /// Flies from where the camera is to where it was, and gives everything back.
    void Return(float seconds, Done back);
    /// Stops a flight without its call, and gives everything back at once.
    void Abort();

    bool IsFlying() const { return flying; }
    void SetInputEnabled(bool on) const;
    /// Whether the camera follows the character again once no flight moves it.
    static void SetFollowing(bool on);

private:
    void Fly(Vec3 position, Quat rotation, float seconds, Done done);
    void GiveBack();

    Lifetime flight;
    Ref<SceneObject> currentCharacter;
    Vec3 startCameraPosition{0};
    Quat startCameraRotation = kNoRotation;
    bool toggled = false;  ///< An item was put away.
    bool flying = false;
};

}  // namespace hm
