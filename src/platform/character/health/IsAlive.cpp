#include "platform/behaviour/Task.h"
#include "platform/character/health/Health.h"

namespace hm {
namespace {

/// A behaviour tree's condition: `target` has a `Health`, and lives.
class IsAlive final : public Task {
public:
    static void Describe(Fields<IsAlive>& fields) { fields.Field("target", &IsAlive::target); }

private:
    TaskStatus OnUpdate() override {
        const Health* health = target.Get() ? target.Get()->Get<Health>() : nullptr;
        return SuccessIf(health && health->IsAlive());
    }

    SharedObject target;
};

HM_VARIANT(Task, IsAlive);

}  // namespace
}  // namespace hm
