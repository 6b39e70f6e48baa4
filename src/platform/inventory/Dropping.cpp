#include "platform/inventory/Dropping.h"

#include "platform/inventory/Inventory.h"
#include "platform/scene/Pool.h"

namespace hm {

SceneObject* SpawnDroppedItem(const ItemAmount& items, Vec3 position, Quat rotation) {
    SceneObject* dropped = items.item ? Pool::Take(items.item->DropPrefab(), position, rotation) : nullptr;
    if (Inventory* contents = dropped ? dropped->Get<Inventory>() : nullptr) {
        contents->MainCollection().Clear(ItemCollection::Tell::Nobody);
        contents->MainCollection().Add(items.item, items.amount);
    }
    return dropped;
}

}  // namespace hm
