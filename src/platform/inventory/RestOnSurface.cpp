#include "platform/physics/Collider.h"
#include "platform/scene/Type.h"

namespace hm {
namespace {

/// Lifts its object until the lowest point of its collider is where data put the object, so that an item of
/// any shape is placed by naming the spot that it lies on.
class RestOnSurface final : public Component {
public:
    void OnCreate() override {
        const auto* collider = Object().Get<Collider>();
        if (!collider) return;
        const Vec3 spot = Object().Position();
        Object().SetPosition(spot + kUp * (spot.y - collider->WorldBounds().min.y));
    }
};

}  // namespace

HM_COMPONENT(RestOnSurface);

}  // namespace hm
