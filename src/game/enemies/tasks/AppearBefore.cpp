#include "platform/behaviour/Task.h"
#include "platform/core/Random.h"
#include "platform/physics/Physics.h"

namespace hm {
namespace {

/// Puts a ghost somewhere in the view of `watcher`, facing it. The place on the ground becomes the ghost's
/// local position, so it is as deep below it as its group is sunk.
class AppearBefore final : public Task {
public:
    static void Describe(Fields<AppearBefore>& fields) {
        fields.Field("watcher", &AppearBefore::watcher)
            .Field("distance", &AppearBefore::reach)
            .Field("obstacles", &AppearBefore::obstacles);
    }

private:
    static constexpr float kHalfAngle = 55;
    static constexpr float kClearance = 0.5f;
    static constexpr float kLookHeight = 0.8f;  ///< Above a watcher that lies on the ground.

    TaskStatus OnUpdate() override {
        if (!watcher.Get()) return TaskStatus::Failure;
        const float yaw = YawOf(watcher.Get()->Forward()) + Random::Range(-kHalfAngle, kHalfAngle);
        const Vec3 heading = FromEuler(kUp * yaw) * kForward;
        const Vec3 from = watcher.Get()->Position() + kUp * kLookHeight;
        const float wanted = Random::Range(reach.x, reach.y);
        const auto wall = Use<Physics>().Raycast(from, heading, wanted, {.layers = obstacles});
        const Vec3 above = from + heading * (wall ? wall->distance - kClearance : wanted);
        const auto ground = Use<Physics>().Raycast(above, -kUp, Physics::kFar, {.layers = obstacles});
        if (!ground) return TaskStatus::Failure;
        Object().SetLocalPosition(ground->point);
        Object().SetRotation(LookRotation(-heading));
        return TaskStatus::Success;
    }

    SharedObject watcher;
    Vec2 reach{4, 10};  ///< From and to, in metres.
    LayerMask obstacles = LayerMask::Of(0);
};

HM_VARIANT(Task, AppearBefore);

}  // namespace
}  // namespace hm
