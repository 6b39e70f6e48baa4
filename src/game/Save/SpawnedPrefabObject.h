#pragma once

#include "game/Save/SavedScript.h"
#include "platform/core/Ref.h"
#include "platform/math/Math.h"

namespace hm {

class SceneObject;

/// One instance of a template that was made while the game ran.
struct SpawnedPrefabObjectParameters {
    static void StoredFields(auto& self, auto&& field) {
        field("instanceID", self.instanceID);
        field("position", self.position);
        field("rotation", self.rotation);
        field("savedScripts", self.savedScripts);
    }

    int instanceID = 0;
    Ref<SceneObject> obj;
    Vec3 position{0};
    Quat rotation = kNoRotation;
    StoredList savedScripts;
    std::vector<Ref<SavedScript>> scripts;  ///< What `savedScripts` is refreshed from.
};

/// The live instances of one template, in the order in which they registered.
struct SpawnedPrefabObject {
    static void StoredFields(auto& self, auto&& field) {
        field("prefabID", self.prefabID);
        field("spawnedPrefabObjectParameters", self.spawnedPrefabObjectParameters);
    }

    void AddNewObject(SceneObject& object, std::vector<Ref<SavedScript>> scripts);
    void RemoveObject(const SceneObject& object);
    /// Drops the instances that are gone or inactive and takes the present state of the others.
    void UpdatePositionAndRotation();

    std::string prefabID;
    std::vector<SpawnedPrefabObjectParameters> spawnedPrefabObjectParameters;
};

}  // namespace hm
