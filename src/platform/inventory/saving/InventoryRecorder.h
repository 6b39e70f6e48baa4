#pragma once

#include "platform/inventory/saving/InventorySaverBase.h"

namespace hm {

/// Puts the `Inventory` on its object into the snapshots; on a body, also what the hand holds.
class InventoryRecorder final : public InventorySaverBase {
public:
    StoredValue SerializeSaveData() override;
    void DeserializeAndLoadSaveData(const StoredValue& data) override;
};

}  // namespace hm
