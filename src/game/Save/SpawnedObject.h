#pragma once

#include "game/world/spawners/Generator.h"

namespace hm {

/// One live item of a spawner.
struct SpawnedObjectParameters {
    static void StoredFields(auto& self, auto&& field) {
        field("spawnParentIndex", self.spawnParentIndex);
        field("generatorSpawnPositionsUniqueKey", self.generatorSpawnPositionsUniqueKey);
        field("position", self.position);
        field("rotation", self.rotation);
    }

    int spawnParentIndex = 0;
    std::string generatorSpawnPositionsUniqueKey;
    Ref<SceneObject> obj;
    Vec3 position{0};
    Quat rotation = kNoRotation;
};

/// A spawner's live items of one template, in the order in which they were made.
struct SpawnedObject {
    static void StoredFields(auto& self, auto&& field) {
        field("generatorUniqueKey", self.generatorUniqueKey);
        field("prefabID", self.prefabID);
        field("isKinematic", self.isKinematic);
        field("spawnMethod", self.spawnMethod);
        field("searchSpawnPositions", self.searchSpawnPositions);
        field("spawnedObjectParameters", self.spawnedObjectParameters);
    }

    void AddNewObject(SceneObject& object, int pointIndex, const std::string& pointKey);
    void RemoveObject(const SceneObject& object);
    /// Drops the items that are gone or inactive and takes the present pose of the others.
    void UpdatePositionAndRotation();

    std::string generatorUniqueKey;
    std::string prefabID;
    bool isKinematic = false;
    Generator::SpawnMethod spawnMethod = Generator::SpawnMethod::Instantiate;
    Generator::SearchSpawnPositions searchSpawnPositions = Generator::SearchSpawnPositions::None;
    std::vector<SpawnedObjectParameters> spawnedObjectParameters = {};
};

}  // namespace hm
