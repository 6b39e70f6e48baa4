/*
 * Saves and restores a campfire's parameters, with its inventory packed inside them. At the start
 * of a save the inventory is copied into the parameters, and `Record` then stores them whole. A
 * load runs the other way: `Restore` fills the parameters and the inventory, then `FinishRestore`
 * shows the result. `startObjectInScene` decides whether the fire joins a save list or is
 * registered as a spawned object.
 */
#include "game/Save/CampfireSaver.h"

#include "game/Save/PrefabSaver.h"
#include "game/Save/SaveManager.h"
#include "game/world/campfire/Campfire.h"
#include "platform/core/Random.h"
#include "platform/inventory/Inventory.h"
#include "platform/scene/Type.h"

namespace hm {

HM_COMPONENT(CampfireSaver);

void CampfireSaver::Describe(Type<CampfireSaver>& type) {
    type.Field("startObjectInScene", &CampfireSaver::startObjectInScene);
}

void CampfireSaver::OnRead(Reader& reader, const Node& node) {
    if (!Object().Get<Campfire>() || !Object().Get<PrefabSaver>())
        reader.Error(node, "needs a Campfire and a PrefabSaver beside it");
}

StoredValue CampfireSaver::SerializeSaveData() {
    return m_Inventory->Record();
}

void CampfireSaver::DeserializeAndLoadSaveData(const StoredValue& data) {
    m_Inventory->Restore(data);
}

void CampfireSaver::OnSave(const std::string&, const SaveSettings& settings) {
    settings.Save(prefabSaver->UniqueKey(), Record());
}

void CampfireSaver::OnLoad(const std::string&, const SaveSettings& settings) {
    StoredValue record;
    // With nothing stored under the key, the fire keeps the state the scene gave it.
    if (!settings.Load(prefabSaver->UniqueKey(), record)) return;
    Restore(record);
    FinishRestore();
}

// The inventory part is as fresh as the last `SaveStart`, which must therefore run earlier in the
// same save.
StoredValue CampfireSaver::Record() const {
    return ToStored(campfire->CampfireSavedParameters());
}

void CampfireSaver::Restore(const StoredValue& record) {
    CampfireSavedParameters& state = campfire->CampfireSavedParameters();
    if (!FromStored(record, state)) return;
    // Keeps the key equal to the restored identifier, as `Register` does for a new one.
    m_Key = state.campfireID;
    campfire->RestoreInventory(state.serializationData);
}

void CampfireSaver::FinishRestore() {
    campfire->ShowLoadedState();
}

void CampfireSaver::OnCreate() {
    campfire = Object().Get<Campfire>();
    m_Inventory = Object().Get<Inventory>();
    prefabSaver = Object().Get<PrefabSaver>();
}

void CampfireSaver::OnEnable() {
    if (SaveManager* manager = SaveManager::Instance())
        manager->onSaveStart.Subscribe(WhileEnabled(), [this] { SaveStart(); });
    Start(Register());
}

void CampfireSaver::OnDisable() {
    // Must mirror the choice in `Register`, so that the fire leaves the same place it joined.
    if (startObjectInScene) {
        SaveManager::Leave(SaveList::Ends, *this);
    } else if (SaveManager* manager = SaveManager::Instance()) {
        manager->RemovePrefab(Object());
    }
}

Routine CampfireSaver::Register() {
    // Gives a load time to hand the campfire its old identifier.
    co_await NextFrame();
    std::string& campfireID = campfire->CampfireSavedParameters().campfireID;
    // Only an empty identifier is replaced; one restored during the wait stays, and the fire
    // remains the same one across loads.
    if (campfireID.empty()) campfireID = Random::Identifier();
    m_Key = campfireID;
    if (startObjectInScene) {
        SaveManager::Join(SaveList::Ends, {this, *this});
    } else if (SaveManager* manager = SaveManager::Instance()) {
        manager->AddPrefab(Object(), {Ref<SavedScript>(this, *this)});
    }
}

void CampfireSaver::SaveStart() {
    campfire->CampfireSavedParameters().serializationData = SerializeSaveData();
}

}  // namespace hm
