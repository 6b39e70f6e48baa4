#pragma once

#include <optional>

#include "game/Save/PrefabSaver.h"
#include "game/Save/SpawnedObject.h"

namespace hm {

/// Saves the items and the timer of the spawner beside it. An item needs a `PrefabSaver`, and its template a
/// place in the save manager's catalogue.
class GeneratorSaver final : public BaseSaver, public PrefabOwner {
public:
    void OnRead(Reader& reader, const Node& node);

    void RemovePrefab(SceneObject& object) override;

    /// What is wrong when the file holds more of this spawner's items than it lets live at once.
    std::optional<std::string> Overfull(const SaveSettings& settings) const;

    void OnSave(const std::string& fileName, const SaveSettings& settings) override;
    void OnLoad(const std::string& fileName, const SaveSettings& settings) override;
    void OnCreate() override;

private:
    void OnGenerate(SceneObject& object, Generator::SpawnMethod method,
                    Generator::SearchSpawnPositions search, int spawnPositionsListIndex, bool isKinematic,
                    const std::string& generatorSpawnPositionsUniqueKey);
    Routine Save(SaveSettings settings);
    void Recreate(const Template& source, const SpawnedObject& record);
    SceneObject* ParentOf(const SpawnedObject& record, const SpawnedObjectParameters& entry) const;
    std::string TimerKey() const { return uniqueKey + "RandomTime"; }

    Ref<Generator> generator;
    std::vector<SpawnedObject> spawnedObjects;
};

}  // namespace hm
