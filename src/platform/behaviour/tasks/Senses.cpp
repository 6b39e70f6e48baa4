#include <algorithm>

#include "platform/behaviour/Task.h"
#include "platform/core/Time.h"
#include "platform/physics/Physics.h"

namespace hm {
namespace {

/// Succeeds while `target` is active and at most `distance` away.
class Near : public Task {
public:
    static void Describe(Fields<Near>& fields) {
        fields.Field("target", &Near::target).Field("distance", &Near::reach);
    }

protected:
    bool IsWithin(float metres) const {
        const SceneObject* other = target.Get();
        return other && other->IsActive() && distance(other->Position(), Object().Position()) <= metres;
    }

    TaskStatus OnUpdate() override { return SuccessIf(IsWithin(reach.Get())); }

    SharedObject target;
    Shared<float> reach = 2;
};

/// Succeeds while `target` is near, within the field of view, and not hidden behind any of the `obstacles`,
/// and for `memory` seconds after that.
class See final : public Near {
public:
    static void Describe(Fields<See>& fields) {
        fields.Base<Near>()
            .Field("angle", &See::angle)
            .Field("obstacles", &See::obstacles)
            .Field("eyeHeight", &See::eyeHeight)
            .Field("keenness", &See::keenness, Positive)
            .Field("memory", &See::memory, NotNegative)
            .Field("crouching", &See::crouching)
            .Field("crouchFactor", &See::crouchFactor, NotNegative);
    }

private:
    /// Where on a standing and on a crouching target the look falls.
    static constexpr float kStandingHeight = 1.4f;
    static constexpr float kCrouchingHeight = 0.7f;

    TaskStatus OnUpdate() override {
        if (!SeesNow()) return SuccessIf(Time::Now() < forgetsAt && target.Get() && target.Get()->IsActive());
        forgetsAt = Time::Now() + memory;
        return TaskStatus::Success;
    }

    bool SeesNow() const {
        if (!IsWithin(reach.Get() * keenness * (crouching.Get() ? crouchFactor : 1))) return false;
        const SceneObject& other = *target.Get();
        const Vec3 eye = Object().Position() + kUp * eyeHeight;
        const Vec3 line =
            other.Position() + kUp * (crouching.Get() ? kCrouchingHeight : kStandingHeight) - eye;
        if (AngleBetween(Flat(Object().Forward()), Flat(line)) > angle.Get() / 2) return false;
        const auto hit = Use<Physics>().Raycast(eye, Direction(line), length(line),
                                                {.layers = obstacles, .except = &Object()});
        return !hit || hit->collider->Object().IsWithin(other);
    }

    Shared<float> angle = 90;  ///< The whole width of the view.
    LayerMask obstacles = LayerMask::Of(0);
    float eyeHeight = 1.6f;
    Shared<bool> crouching;
    float crouchFactor = 0.5f;  ///< The share of `distance` at which a crouching target is seen.
    float keenness = 1;         ///< Multiplies `distance`.
    float memory = 0;
    double forgetsAt = 0;
};

/// Succeeds while `target`, or without one `position`, is in one of `areas`. An area is an active object that
/// stands for the unit cube around it, as it is scaled and turned.
class Inside final : public Task {
public:
    static void Describe(Fields<Inside>& fields) {
        fields.Field("areas", &Inside::areas)
            .Field("target", &Inside::target)
            .Field("position", &Inside::position);
    }

private:
    TaskStatus OnUpdate() override {
        if (!areas.Get() || (target.IsBound() && !target.Get())) return TaskStatus::Failure;
        const Vec3 point = target.Get() ? target.Get()->Position() : position.Get();
        return SuccessIf(std::ranges::any_of(*areas.Get(), [&](const SceneObject* area) {
            return area && area->IsActive() &&
                   Bounds{Vec3(-0.5f), Vec3(0.5f)}.Contains(area->PointToLocal(point));
        }));
    }

    Shared<SharedObjects> areas;
    SharedObject target;
    Shared<Vec3> position;
};

HM_VARIANT(Task, Near);
HM_VARIANT(Task, See);
HM_VARIANT(Task, Inside);

}  // namespace
}  // namespace hm
