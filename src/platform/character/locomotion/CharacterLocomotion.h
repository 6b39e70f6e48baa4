#pragma once

#include "platform/character/locomotion/CharacterMotor.h"

namespace hm {

class Ability;
class Animator;
class CapsuleCollider;

/// A character's walking, looking and abilities. Its object's position is at the feet; a `CapsuleCollider`
/// there gives its size. It moves in every frame rather than in physics steps, so the view neither judders
/// nor lags.
///
/// The abilities are components on the same object; their order is their priority, the first being the
/// highest. An `Animator` there is given "Speed" (metres a second over the ground) and "AbilityIntData".
class CharacterLocomotion final : public Component {
public:
    static void Describe(Type<CharacterLocomotion>& type);

    /// These place the character at once and at rest, also while it is inactive. It keeps only the yaw.
    void SetPosition(Vec3 position);
    void SetRotation(Quat rotation);
    void SetPositionAndRotation(Vec3 position, Quat rotation);

    /// In metres a second squared, sideways (x) and forwards (z). The top speed is this divided by the
    /// damping.
    Vec3 GroundAcceleration() const { return groundAcceleration; }
    void SetGroundAcceleration(Vec3 value) { groundAcceleration = value; }
    /// It steers a fall, but never beyond the top speed on the ground.
    Vec3 AirborneAcceleration() const { return airborneAcceleration; }
    void SetAirborneAcceleration(Vec3 value) { airborneAcceleration = value; }
    bool Walks() const { return walks; }
    Vec3 Velocity() const { return motor.velocity; }
    bool IsGrounded() const { return motor.Supported(); }

    /// Where it wants to go, seen along its look: x right, y forward, at most 1 long.
    Vec2 MoveInput() const { return moveInput; }
    void SetMoveInput(Vec2 input) { moveInput = input; }
    /// Pitch (x, positive downwards) and yaw (y).
    Vec2 LookAngles() const { return look; }
    Vec3 LookDirection() const { return FromEuler({look, 0}) * kForward; }
    /// Turns the look to the right (x) and up (y), as the player or a weapon's kick does.
    void TurnLook(Vec2 angles);
    /// Where the line of sight begins. It glides over steps and into a crouch.
    Vec3 Eye() const;
    /// The camera's say: the eye's height when standing, and whether the body faces its look or its way.
    void SetView(float standingEyeHeight, bool faceLook);

    /// 1 is the full height.
    void SetHeightShare(float share);
    bool HasRoomToStand();
    /// The highest point on the body's axis that is a whole radius clear of any obstacle.
    Vec3 HeadCentre() const { return Object().Position() + kUp * (motor.height - motor.radius); }
    /// What the body cannot walk through.
    const PhysicsQuery& Obstacles() const { return motor.obstacles; }

    std::span<const Ref<Ability>> Abilities() const { return abilities; }
    /// True also if the character first walks to one of the ability's locations.
    bool TryStartAbility(Ability& ability);
    bool TryStopAbility(Ability& ability, bool force = false);

    /// Active abilities set their states; anything else may set its own.
    void SetState(std::string_view state, bool on);
    bool IsInState(std::string_view state) const;

    /// False while dead, and while "OnEnableGameplayInput" has taken the controls away.
    bool IsControllable() const { return inputEnabled && !dead; }
    bool IsDead() const { return dead; }

    void OnCreate() override;
    void OnEnable() override;
    void OnFrame() override;
    void OnDisable() override;

private:
    friend class Ability;

    void UpdateAbilities();
    bool IsBlocked(const Ability& ability) const;
    void StartAbility(Ability& ability);
    void StopAbilities();
    void AnnounceAbility(Ability& ability, bool active);
    void Walk(float seconds);
    Vec3 WalkTowardsLocation(float seconds);
    void Accelerate(Vec3 wish, float seconds);
    void Face(Vec3 wish, float seconds);
    void GlideEye(float seconds);

    /// False for a creature that a navigation agent moves: it then only has abilities and states.
    bool walks = true;
    Vec3 groundAcceleration{39.6f, 0, 39.6f};
    Vec3 airborneAcceleration{6, 0, 6};
    float groundDamping = 11;  ///< Per second.
    float stepHeight = 0.35f;
    float slopeLimit = 48;
    std::optional<LayerMask> obstacleLayers;

    CharacterMotor motor;
    Ref<CapsuleCollider> capsule;
    Ref<Animator> animator;
    std::vector<Ref<Ability>> abilities;
    std::vector<std::string> states;
    Vec2 moveInput{0};
    Vec2 look{0};
    bool facesLook = true;
    bool inputEnabled = true;
    bool dead = false;
    float standingHeight = 0;
    float eyeHeight = 1.7f;
    float eyeDrop = 0;  ///< How far a crouch has lowered the eye so far.
    float eyeLag = 0;   ///< How far the eye is still behind a step up.
    Vec3 lastFooting{0};

    /// The ability that starts once the character has walked to `location`.
    Ref<Ability> waitingAbility;
    Ref<SceneObject> location;
    float approachSeconds = 0;
};

}  // namespace hm
