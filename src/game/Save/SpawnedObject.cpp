/*
 * Keeps a spawner's item list in step with the scene: an item is added with its pose at that
 * moment, and a refresh replaces that pose.
 */
#include "game/Save/SpawnedObject.h"

namespace hm {

void SpawnedObject::AddNewObject(SceneObject& object, int pointIndex, const std::string& pointKey) {
    spawnedObjectParameters.push_back({pointIndex, pointKey, object, object.Position(), object.Rotation()});
}

void SpawnedObject::RemoveObject(const SceneObject& object) {
    std::erase_if(spawnedObjectParameters, [&](const auto& entry) { return entry.obj == &object; });
}

void SpawnedObject::UpdatePositionAndRotation() {
    // Erasing first leaves just live objects in the list, so the loop below can use `obj` without
    // a test.
    std::erase_if(spawnedObjectParameters,
                  [](const auto& entry) { return !entry.obj || !entry.obj->IsActiveSelf(); });
    for (SpawnedObjectParameters& entry : spawnedObjectParameters) {
        entry.position = entry.obj->Position();
        entry.rotation = entry.obj->Rotation();
    }
}

}  // namespace hm
