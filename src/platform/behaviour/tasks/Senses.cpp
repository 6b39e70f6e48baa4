#include "platform/behaviour/Task.h"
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

/// Succeeds while `target` is near, within the field of view, and not hidden behind any of the `obstacles`.
class See final : public Near {
public:
    static void Describe(Fields<See>& fields) {
        fields.Base<Near>()
            .Field("angle", &See::angle)
            .Field("obstacles", &See::obstacles)
            .Field("eyeHeight", &See::eyeHeight)
            .Field("crouching", &See::crouching)
            .Field("crouchFactor", &See::crouchFactor, NotNegative);
    }

private:
    /// Where on a standing and on a crouching target the look falls.
    static constexpr float kStandingHeight = 1.4f;
    static constexpr float kCrouchingHeight = 0.7f;

    TaskStatus OnUpdate() override {
        if (!IsWithin(reach.Get() * (crouching.Get() ? crouchFactor : 1))) return TaskStatus::Failure;
        const SceneObject& other = *target.Get();
        const Vec3 eye = Object().Position() + kUp * eyeHeight;
        const Vec3 line =
            other.Position() + kUp * (crouching.Get() ? kCrouchingHeight : kStandingHeight) - eye;
        if (AngleBetween(Flat(Object().Forward()), Flat(line)) > angle.Get() / 2) return TaskStatus::Failure;
        const auto hit = Use<Physics>().Raycast(eye, Direction(line), length(line),
                                                {.layers = obstacles, .except = &Object()});
        return SuccessIf(!hit || hit->collider->Object().IsWithin(other));
    }

    Shared<float> angle = 90;  ///< The whole width of the view.
    LayerMask obstacles = LayerMask::Of(0);
    float eyeHeight = 1.6f;
    Shared<bool> crouching;
    float crouchFactor = 0.5f;  ///< The share of `distance` at which a crouching target is seen.
};

HM_VARIANT(Task, Near);
HM_VARIANT(Task, See);

}  // namespace
}  // namespace hm
