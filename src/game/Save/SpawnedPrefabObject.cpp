/*
 * Registers instances with their id, pose and scripts, and refreshes poses and script records on
 * request, so the stored fields are as fresh as the last refresh.
 */
#include "game/Save/SpawnedPrefabObject.h"

#include "platform/scene/SceneObject.h"

namespace hm {

void SpawnedPrefabObject::AddNewObject(SceneObject& object, std::vector<Ref<SavedScript>> scripts) {
    // An object that registers twice keeps one entry, which moves to the end with the new scripts.
    RemoveObject(object);
    spawnedPrefabObjectParameters.push_back(
        {object.Id(), object, object.Position(), object.Rotation(), {}, std::move(scripts)});
}

void SpawnedPrefabObject::RemoveObject(const SceneObject& object) {
    std::erase_if(spawnedPrefabObjectParameters, [&](const auto& entry) { return entry.obj == &object; });
}

void SpawnedPrefabObject::UpdatePositionAndRotation() {
    std::erase_if(spawnedPrefabObjectParameters,
                  [](const auto& entry) { return !entry.obj || !entry.obj->IsActiveSelf(); });
    for (SpawnedPrefabObjectParameters& entry : spawnedPrefabObjectParameters) {
        entry.position = entry.obj->Position();
        entry.rotation = entry.obj->Rotation();
        // Without this, a second refresh would append its records to those of the first.
        entry.savedScripts.clear();
        for (const SavedScript* script : entry.scripts) {
            if (script) entry.savedScripts.push_back(script->Record());
        }
    }
}

}  // namespace hm
