#pragma once

#include "game/Save/IBaseSaver.h"
#include "game/Save/SavedScript.h"
#include "platform/inventory/saving/InventorySaverBase.h"

namespace hm {

class Campfire;
class Inventory;
class Node;
class PrefabSaver;
class Reader;

/// Saves the record of the campfire beside it: under its `PrefabSaver`'s key if it was placed in the scene,
/// and among the spawned objects if the player set it down. Both load after the characters, so the record
/// wins over the copy of the fire's inventory in their snapshots.
class CampfireSaver final : public InventorySaverBase, public IBaseSaver, public SavedScript {
public:
    static void Describe(Type<CampfireSaver>& type);
    void OnRead(Reader& reader, const Node& node);

    StoredValue SerializeSaveData() override;
    void DeserializeAndLoadSaveData(const StoredValue& data) override;

    void OnSave(const std::string& fileName, const SaveSettings& settings) override;
    void OnLoad(const std::string& fileName, const SaveSettings& settings) override;

    StoredValue Record() const override;
    void Restore(const StoredValue& record) override;
    void FinishRestore() override;

    void OnCreate() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    Routine Register();
    void SaveStart();

    bool startObjectInScene = false;

    Ref<Campfire> campfire;
    Ref<Inventory> m_Inventory;
    Ref<PrefabSaver> prefabSaver;
};

}  // namespace hm
