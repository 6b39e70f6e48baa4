#pragma once

#include "platform/scene/Component.h"
#include "platform/store/StoredValue.h"

namespace hm {

/// A component whose state is part of the snapshots of `InventorySaves`, under its key. One without a key
/// takes no part.
class InventorySaverBase : public Component {
public:
    static void Describe(Type<InventorySaverBase>& type);

    virtual StoredValue SerializeSaveData() = 0;
    virtual void DeserializeAndLoadSaveData(const StoredValue& data) = 0;

    std::string m_Key;
};

}  // namespace hm
