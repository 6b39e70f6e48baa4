/*
 * Drops a whole stack or one item of it. It chooses an anchor object, takes the items out of their
 * collection if so configured, spawns them at a random point near the anchor and remembers the
 * spawned object.
 */
#include "game/player/inventory/MyDropAction.h"

#include "platform/content/Variant.h"
#include "platform/core/Random.h"
#include "platform/inventory/Dropping.h"
#include "platform/inventory/Inventory.h"

namespace hm {

HM_VARIANT(ItemAction, MyDropAction);

void MyDropAction::Describe(Fields<MyDropAction>& fields) {
    fields.Field("m_DropOne", &MyDropAction::m_DropOne)
        .Field("m_RemoveOnDrop", &MyDropAction::m_RemoveOnDrop)
        .Field("m_DropRadius", &MyDropAction::m_DropRadius, NotNegative)
        .Field("m_CenterOffset", &MyDropAction::m_CenterOffset);
}

void MyDropAction::Invoke(const ItemStack& stack, SceneObject* user) {
    // Without a user, the owner of the stack's collection is the anchor; without either it is
    // null.
    const SceneObject* anchor = user || !stack.collection ? user : &stack.collection->Owner().Object();
    if (!anchor) return log::Warning("The game object where the Item Pickup should spwaned to is null.");
    if (!stack || !stack.item->DropPrefab()) return;

    ItemAmount dropped{stack.item, m_DropOne ? 1 : stack.amount};
    if (m_RemoveOnDrop && stack.collection)
        dropped.amount = stack.collection->Remove(dropped.item, dropped.amount);
    if (dropped.amount < 1) return;

    // With a radius of 2 the offset runs from -1 to 1 in x and z, and from 0 to 2 in y.
    const Vec3 inBox = Random::Range(Vec3(-0.5f, 0, -0.5f), Vec3(0.5f, 1, 0.5f)) * m_DropRadius;
    m_PickUpGameObject =
        SpawnDroppedItem(dropped, PointWithinReach(*anchor, anchor->Position() + m_CenterOffset + inBox));
}

}  // namespace hm
