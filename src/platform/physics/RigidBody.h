#pragma once

#include "platform/physics/PhysicsBackend.h"
#include "platform/scene/Component.h"

namespace hm {

/// Joins the colliders on and below its object into one thing that raises contacts and, unless it is
/// kinematic, falls and tumbles. It never passes through a surface however fast it is, and rests in the air
/// while it has no solid collider. Moving the object by hand takes the body along.
class RigidBody final : public Component {
public:
    static void Describe(Type<RigidBody>& type);

    /// A kinematic body goes only where its object is put.
    bool IsKinematic() const { return kinematic; }
    void SetKinematic(bool on);
    /// Whether falling bodies bump into it. They pass through characters, who would kick them through walls.
    bool StopsBodies() const { return stopsBodies; }

    Vec3 Velocity() const { return motion.velocity; }
    /// These three do nothing to a kinematic body.
    void SetVelocity(Vec3 velocity);
    /// In newton seconds.
    void AddImpulse(Vec3 impulse) { SetVelocity(Velocity() + impulse / mass); }

    void OnEnable() override;
    void OnMoved() override;
    void OnDisable() override;

private:
    friend class Physics;

    /// Takes the body out of the simulation; if it still falls, the next step builds it anew from its parts.
    void Dissolve();
    void ClaimColliders();
    void BeforeStep();
    void AfterStep();
    void Interpolate(float blend);
    void Show(const Pose& pose);

    float mass = 1;
    bool kinematic = false;
    bool gravity = true;
    bool upright = false;  ///< It slides and falls but never turns.
    bool stopsBodies = true;
    /// The shares of speed and spin that are lost in a second.
    float drag = 0.05f;
    float spinDrag = 0.8f;

    std::vector<Collider*> parts;
    PhysicsBackend::Body* simulated = nullptr;
    PhysicsBackend::Motion motion;
    Pose previous;  ///< One step before `motion`.
    Pose shown;
    bool movedByHand = false;
    bool pushed = false;
};

}  // namespace hm
