#include "platform/inventory/hand/HeldItem.h"
#include "platform/inventory/items/ItemDefinition.h"
#include "platform/render/MeshRenderer.h"
#include "platform/scene/Type.h"

namespace hm {
namespace {

/// Lets one template hold many items: gives the `MeshRenderer` on its object the model of the `HeldItem`
/// above it, placed by the item's attributes.
class HeldItemModel final : public Component {
public:
    void OnCreate() override {
        const auto* held = Object().GetInParents<HeldItem>();
        auto* renderer = Object().Get<MeshRenderer>();
        if (!held || !held->Item() || !renderer) return;
        const ItemDefinition& item = *held->Item();
        renderer->model = item.GetModel();
        Object().SetLocalPosition(item.AttributeOr("HoldPosition", Vec3(0)));
        Object().SetLocalEuler(item.AttributeOr("HoldRotation", Vec3(0)));
        Object().SetLocalScale(Vec3(item.AttributeOr("HoldScale", 1.0f)));
    }
};

}  // namespace

HM_COMPONENT(HeldItemModel);

}  // namespace hm
