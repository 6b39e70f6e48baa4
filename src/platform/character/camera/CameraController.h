#pragma once

#include <functional>

#include "platform/physics/CollisionShape.h"
#include "platform/scene/Component.h"

namespace hm {

class CharacterLocomotion;

/// Puts its object at a character's eye or behind its back, and never beyond a wall. While a tween moves the
/// object it stands aside; what else is added to the pose between frames, such as a shake, it keeps.
class CameraController final : public Component {
public:
    enum class Perspective { FirstPerson, ThirdPerson };

    /// So that the first character is attached after every enable step and before every other start step.
    static constexpr bool kGoesFirst = true;
    static void Describe(Type<CameraController>& type);

    /// That of the object tagged "MainCamera", or null.
    static CameraController* Main();

    SceneObject* Character() const { return character; }
    /// Raises "OnCameraAttachCharacter", also for the character already followed.
    void SetCharacter(SceneObject* newCharacter);
    bool HasAttached() const { return hasAttached; }
    /// Its y is the height of the eyes above the feet.
    void SetAnchorOffset(Vec3 offset) { anchorOffset = offset; }
    Perspective CurrentPerspective() const { return perspective; }
    /// The first-person lens for the attached character's look of the moment, sway, bob and shake included:
    /// the line of the middle of the screen. Only while a character is attached.
    Pose FirstPersonLens() const;
    void SetPerspective(Perspective value) { perspective = value; }
    /// How fast the first-person view sways: 0.1 is calm breathing, 5 a tremor.
    void SetShakeSpeed(float speed) { shakeSpeed = speed; }

    void OnEnable() override;
    void OnStart() override;

private:
    void Follow();
    void KeepOutsideOffset();
    Vec3 Sway() const;
    /// How far the lens gets on the straight way between two points.
    Vec3 Reach(Vec3 from, Vec3 to, float clearance) const;

    Ref<SceneObject> character;
    Vec3 anchorOffset{0, 1.7f, 0};
    Perspective perspective = Perspective::FirstPerson;
    float shakeSpeed = 0.1f;
    Vec3 shakeAmplitude{0.5f, 0.4f, 0.5f};  ///< Degrees.
    /// The third-person view looks over the head from this far behind, in metres.
    float backDistance = 3.4f;
    float backRise = 0.55f;

    Ref<CharacterLocomotion> locomotion;
    Ref<SceneObject>
        head;  ///< The character's child "Head": its local pose, as animated, is added in first person.
    bool hasAttached = false;
    float shakePhase = 0;
    float currentDistance = 0;
    float collapse = 0;  ///< From 0 to 1 as a dead character's view sinks to the ground.

    bool hasWritten = false;
    Pose written;
    Vec3 outsideShift{0};
    Vec3 outsideTurn{0};
};

/// Calls `handler` with each character that the main camera attaches for as long as `owner` lasts, and at
/// once if it has attached one already. Without a main camera it does nothing.
void FollowCharacter(const Lifetime& owner, const std::function<void(SceneObject*)>& handler);

}  // namespace hm
