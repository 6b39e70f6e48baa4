#pragma once

#include "platform/inventory/items/ItemStack.h"
#include "platform/math/Math.h"

namespace hm {

class SceneObject;

/// `wanted`, or the point before the first wall on the way there from the body's chest: nothing is dropped
/// where it could not be picked up again.
Vec3 PointWithinReach(const SceneObject& body, Vec3 wanted);

/// Takes the item's "DropPrefab" from the pool and, if that has an inventory, makes it hold just `items`.
/// Null when the item has no such template.
SceneObject* SpawnDroppedItem(const ItemAmount& items, Vec3 position, Quat rotation = kNoRotation);

}  // namespace hm
