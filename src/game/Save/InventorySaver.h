#pragma once

#include "game/Save/BaseSaver.h"

namespace hm {

/// Fixes the key under which the inventory on its object is recorded in the inventory snapshots, which the
/// character savers store. It joins no list.
class InventorySaver final : public BaseSaver {
public:
    static void Describe(Type<InventorySaver>& type);

    StoredValue RecordData() const;
    void ApplyData(const StoredValue& data) const;

    void OnSave(const std::string& fileName, const SaveSettings& settings) override;
    void OnLoad(const std::string& fileName, const SaveSettings& settings) override;
    void OnEnable() override;

private:
    int saveSlot = 0;
};

}  // namespace hm
