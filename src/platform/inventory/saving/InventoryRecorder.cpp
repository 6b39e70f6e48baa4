/*
 * Gathers the state of the `Inventory` and the `InventoryBridge` on its object into one record,
 * and hands each its own field back. Either component may be missing, when writing as when
 * reading.
 */
#include "platform/inventory/saving/InventoryRecorder.h"

#include "platform/inventory/hand/InventoryBridge.h"
#include "platform/scene/Type.h"

namespace hm {
namespace {

// These names are part of stored snapshots: data written under another name is passed over when it
// is loaded.
constexpr const char* kItemsField = "items";
constexpr const char* kHandField = "hand";

}  // namespace

HM_COMPONENT(InventoryRecorder);

StoredValue InventoryRecorder::SerializeSaveData() {
    StoredRecord data;
    if (const auto* inventory = Object().Get<Inventory>()) data.push_back({kItemsField, inventory->Record()});
    if (const auto* bridge = Object().Get<InventoryBridge>()) data.push_back({kHandField, bridge->Record()});
    return StoredValue(std::move(data));
}

void InventoryRecorder::DeserializeAndLoadSaveData(const StoredValue& data) {
    auto* inventory = Object().Get<Inventory>();
    if (inventory && data.Field(kItemsField)) inventory->Restore(*data.Field(kItemsField));
    auto* bridge = Object().Get<InventoryBridge>();
    if (bridge && data.Field(kHandField)) bridge->Restore(*data.Field(kHandField));
}

}  // namespace hm
