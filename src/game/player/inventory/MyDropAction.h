#pragma once

#include "platform/content/Fields.h"
#include "platform/core/Ref.h"
#include "platform/inventory/items/ItemAction.h"
#include "platform/scene/SceneObject.h"

namespace hm {

/// Throws an item into the world, at a random place around its user.
class MyDropAction final : public ItemAction {
public:
    static void Describe(Fields<MyDropAction>& fields);

    std::string_view Name() const override { return "Drop"; }
    void Invoke(const ItemStack& stack, SceneObject* user) override;

    /// The object dropped last.
    SceneObject* PickUpGameObject() const { return m_PickUpGameObject; }

private:
    bool m_DropOne = false;
    bool m_RemoveOnDrop = false;
    float m_DropRadius = 2;  ///< The side of the box that the item appears in, in metres.
    Vec3 m_CenterOffset{0};  ///< From the user to the middle of that box's floor.
    Ref<SceneObject> m_PickUpGameObject;
};

}  // namespace hm
