#pragma once

#include <map>

#include "platform/store/StoredValue.h"

namespace hm {

/// The engine's service that takes snapshots of every keyed `InventorySaverBase` of the scene, active or not.
/// Snapshots lie in numbered slots in memory; storing one is the caller's business.
class InventorySaves {
public:
    /// Takes a snapshot into `slot` and returns it.
    const StoredValue& Record(int slot);
    /// Puts `snapshot` into `slot` and gives each saver that it knows its state back. A value that is no
    /// snapshot changes nothing and gives false.
    bool Apply(int slot, const StoredValue& snapshot);

private:
    std::map<int, StoredValue> slots;
};

}  // namespace hm
