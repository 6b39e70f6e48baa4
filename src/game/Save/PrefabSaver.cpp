/*
 * Decides who records a spawned instance: a spawner's saver that claims it, or else the save
 * manager. OnEnable starts a one-frame wait, SetFromGeneratorSaver may claim the instance
 * meanwhile, and OnDisable withdraws it from its recorder. Objects placed in the scene are not
 * registered and save their active flag under StateKey instead.
 */
#include "game/Save/PrefabSaver.h"

#include "game/Save/SaveManager.h"
#include "platform/core/Random.h"
#include "platform/scene/Type.h"

namespace hm {

HM_COMPONENT(PrefabSaver);

void PrefabSaver::Describe(Type<PrefabSaver>& type) {
    type.Base<BaseSaver>()
        .Field("prefabID", &PrefabSaver::prefabID, UniqueAmongTemplates)
        .Field("startObjectInScene", &PrefabSaver::startObjectInScene)
        .Field("onlyID", &PrefabSaver::onlyID)
        .Field("onSaveEvent", &PrefabSaver::onSaveEvent)
        .Field("onLoadEvent", &PrefabSaver::onLoadEvent);
}

std::string PrefabSaver::StateKey() const {
    return startObjectInScene && !onlyID ? uniqueKey + "State" : "";
}

void PrefabSaver::SetFromGeneratorSaver(Ref<PrefabOwner> owner) {
    fromGeneratorSaver = std::move(owner);
    fromGenerator = true;
}

void PrefabSaver::OnSave(const std::string&, const SaveSettings& settings) {
    onSaveEvent.Fire();
    if (const std::string key = StateKey(); !key.empty()) settings.Save(key, Object().IsActiveSelf());
}

void PrefabSaver::OnLoad(const std::string&, const SaveSettings& settings) {
    onLoadEvent.Fire();
    bool active = true;
    // Without a saved flag the object stays as the scene set it.
    if (const std::string key = StateKey(); !key.empty() && settings.Load(key, active)) {
        Object().SetActive(active);
    }
}

void PrefabSaver::OnCreate() {
    if (prefabID.empty() && !startObjectInScene) prefabID = Random::Identifier();
}

void PrefabSaver::OnEnable() {
    if (!onlyID && !startObjectInScene) Start(AddPrefab());
}

void PrefabSaver::OnDisable() {
    if (onlyID) return;
    if (fromGenerator) {
        // The spawner may be gone already, which leaves the reference null while the flag still
        // marks the instance as not the save manager's.
        if (fromGeneratorSaver) fromGeneratorSaver->RemovePrefab(Object());
    } else if (SaveManager* manager = SaveManager::Instance()) {
        manager->RemovePrefab(Object());
    }
    // A pooled object can be enabled again under another owner, so each use starts unclaimed.
    fromGeneratorSaver = nullptr;
    fromGenerator = false;
}

Routine PrefabSaver::AddPrefab() {
    // Gives the spawner that made the object time to claim it.
    co_await NextFrame();
    SaveManager* manager = SaveManager::Instance();
    if (manager && !fromGenerator) manager->AddPrefab(Object());
}

}  // namespace hm
