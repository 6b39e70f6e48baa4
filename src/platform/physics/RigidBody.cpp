/*
 * Ties an object's pose to a body in the physics backend. BeforeStep, meant to run ahead of a
 * backend step, builds the body or hands it outside changes; AfterStep reads the result into
 * `motion`; Interpolate shows poses between `previous` and `motion`. They write the object through
 * Show, so that `movedByHand` stands for moves from elsewhere.
 */
#include "platform/physics/RigidBody.h"

#include "platform/physics/Physics.h"
#include "platform/scene/Type.h"

namespace hm {

void RigidBody::Describe(Type<RigidBody>& type) {
    type.Field("mass", &RigidBody::mass, Positive)
        .Field("kinematic", &RigidBody::kinematic)
        .Field("gravity", &RigidBody::gravity)
        .Field("upright", &RigidBody::upright)
        .Field("stopsBodies", &RigidBody::stopsBodies)
        .Field("drag", &RigidBody::drag, NotNegative)
        .Field("spinDrag", &RigidBody::spinDrag, NotNegative)
        .Operation("SetKinematic", &RigidBody::SetKinematic);
}
HM_COMPONENT(RigidBody);

void RigidBody::SetKinematic(bool on) {
    if (kinematic == on) return;
    kinematic = on;
    Dissolve();
    motion = {};
    if (IsLive()) ClaimColliders();
}

void RigidBody::SetVelocity(Vec3 velocity) {
    if (kinematic) return;
    motion.velocity = velocity;
    pushed = true;
}

void RigidBody::OnEnable() {
    Use<Physics>().bodies.push_back(this);
    ClaimColliders();
}

void RigidBody::OnMoved() {
    if (simulated) movedByHand = true;
}

void RigidBody::OnDisable() {
    // The backend needs a body gone before its parts, so this precedes releasing the colliders.
    Dissolve();
    motion = {};
    Physics& physics = Use<Physics>();
    std::erase(physics.bodies, this);
    for (Collider* part : std::exchange(parts, {})) {
        part->body = nullptr;
        physics.MarkStale(*part);
    }
}

void RigidBody::Dissolve() {
    if (simulated) Use<Physics>().backend.RemoveBody(*std::exchange(simulated, nullptr));
}

void RigidBody::ClaimColliders() {
    for (Collider* collider : Object().GetAllInChildren<Collider>()) {
        if (collider->IsLive()) Use<Physics>().MarkStale(*collider);
    }
}

void RigidBody::BeforeStep() {
    if (kinematic) return;
    PhysicsBackend& backend = Use<Physics>().backend;
    // A new or hand-moved body takes the object's pose but keeps its velocity, so one set before
    // the body exists still reaches AddBody.
    if (!simulated || movedByHand) shown = motion.pose = {Object().Position(), Object().Rotation()};
    if (!simulated) {
        std::vector<PhysicsBackend::Placement*> solids;
        for (const Collider* part : parts) {
            if (!part->trigger && part->placement) solids.push_back(part->placement);
        }
        // Without a solid part no body is built; the velocity waits in `motion` for a later step.
        if (solids.empty()) return;
        simulated = backend.AddBody(
            solids, {mass, gravity ? Physics::kGravity : Vec3(0), drag, spinDrag, upright}, motion);
    } else if (movedByHand || pushed) {
        backend.SetMotion(*simulated, motion);
    }
    movedByHand = pushed = false;
    previous = motion.pose;
}

void RigidBody::AfterStep() {
    if (!simulated) return;
    const PhysicsBackend& backend = Use<Physics>().backend;
    if (backend.IsAwake(*simulated)) {
        motion = backend.MotionOf(*simulated);
    } else {
        // Asleep, it keeps its pose while velocity and spin become zero.
        motion = {motion.pose};
    }
    Show(motion.pose);
}

void RigidBody::Interpolate(float blend) {
    // From x = 2 to x = 4, a blend of 0.25 shows 2.5. A move by hand is not overwritten before
    // BeforeStep picks it up.
    if (!simulated || movedByHand || previous == motion.pose) return;
    Show({mix(previous.position, motion.pose.position, blend),
          slerp(previous.rotation, motion.pose.rotation, blend)});
}

void RigidBody::Show(const Pose& pose) {
    if (pose == shown) return;
    shown = pose;
    Object().SetPose(pose.position, pose.rotation);
    // Drops the mark in case SetPose led to OnMoved; left set, it would make BeforeStep reset the
    // body to the shown pose, which may be an interpolated one.
    movedByHand = false;
}

}  // namespace hm
