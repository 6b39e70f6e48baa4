/*
 * Finds a spot for an item that leaves a body, and builds the object that lies there. The first
 * step needs physics and the second the pool; neither calls the other, so the caller passes the
 * point on.
 */
#include "platform/inventory/Dropping.h"

#include "platform/inventory/Inventory.h"
#include "platform/physics/Physics.h"
#include "platform/scene/Pool.h"

namespace hm {
namespace {

/// Low enough to lie inside a crouching body.
constexpr float kChestHeight = 0.8f;
/// Room for the item, and less than a body's radius.
constexpr float kClearance = 0.22f;

}  // namespace

Vec3 PointWithinReach(const SceneObject& body, Vec3 wanted) {
    const Vec3 chest = body.Position() + kUp * kChestHeight;
    // Equal points give no direction to cast in, and without a physics backend there is nothing to
    // hit.
    if (!Provided<PhysicsBackend>() || wanted == chest) return wanted;
    const Vec3 direction = Direction(wanted - chest);
    const auto wall = Use<Physics>().SphereCast(chest, kClearance, direction, distance(chest, wanted),
                                                {.layers = LayerMask::All(), .except = &body});
    return wall ? chest + direction * wall->distance : wanted;
}

SceneObject* SpawnDroppedItem(const ItemAmount& items, Vec3 position, Quat rotation) {
    SceneObject* dropped = items.item ? Pool::Take(items.item->DropPrefab(), position, rotation) : nullptr;
    if (Inventory* contents = dropped ? dropped->Get<Inventory>() : nullptr) {
        // Clears silently whatever the template held, since `Add` announces the new contents
        // itself.
        contents->MainCollection().Clear(ItemCollection::Tell::Nobody);
        contents->MainCollection().Add(items.item, items.amount);
    }
    return dropped;
}

}  // namespace hm
