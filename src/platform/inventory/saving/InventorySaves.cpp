#include "platform/inventory/saving/InventorySaves.h"

#include "platform/inventory/saving/InventorySaverBase.h"
#include "platform/scene/World.h"

namespace hm {
namespace {

constexpr const char* kSaversField = "inventories";

/// Found by walking the scene, because the body that waits inactive has no step in which to register.
std::vector<InventorySaverBase*> KeyedSavers() {
    std::vector<InventorySaverBase*> savers;
    for (const SceneObject* root : Use<World>().Roots()) {
        for (InventorySaverBase* saver : root->GetAllInChildren<InventorySaverBase>()) {
            if (!saver->m_Key.empty()) savers.push_back(saver);
        }
    }
    return savers;
}

}  // namespace

const StoredValue& InventorySaves::Record(int slot) {
    // Sorted by key: the order of the scene's objects changes as they are given other parents.
    std::map<std::string, StoredValue> byKey;
    for (InventorySaverBase* saver : KeyedSavers()) {
        if (!byKey.try_emplace(saver->m_Key, saver->SerializeSaveData()).second) {
            log::Warning("Two inventories are saved under the key '{}'", saver->m_Key);
        }
    }
    StoredRecord states;
    for (auto& [key, state] : byKey) states.push_back({key, std::move(state)});
    return slots[slot] = StoredValue(StoredRecord{{kSaversField, StoredValue(std::move(states))}});
}

bool InventorySaves::Apply(int slot, const StoredValue& snapshot) {
    if (!snapshot.Field(kSaversField)) return false;
    const StoredValue& states = *(slots[slot] = snapshot).Field(kSaversField);
    for (InventorySaverBase* saver : KeyedSavers()) {
        if (const StoredValue* state = states.Field(saver->m_Key)) saver->DeserializeAndLoadSaveData(*state);
    }
    return true;
}

}  // namespace hm
