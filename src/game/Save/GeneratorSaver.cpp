/*
 * Keeps one record per template of the items that a Generator has made, and re-creates them on a
 * load. New items reach OnGenerate through the generator's event and loaded ones through Recreate,
 * so both end up in spawnedObjects; RemovePrefab takes them out again when their PrefabSaver is
 * disabled. OnCreate must run first, since loading, saving and removing use generator untested.
 */
#include "game/Save/GeneratorSaver.h"

#include <algorithm>

#include "game/Save/SaveManager.h"
#include "game/world/spawners/GeneratorSpawnPositionsHelper.h"
#include "platform/physics/RigidBody.h"
#include "platform/scene/Type.h"

namespace hm {

HM_COMPONENT(GeneratorSaver);

void GeneratorSaver::OnRead(Reader& reader, const Node& node) {
    if (!Object().Get<Generator>()) reader.Error(node, "needs a Generator beside it");
}

void GeneratorSaver::RemovePrefab(SceneObject& object) {
    for (SpawnedObject& record : spawnedObjects) record.RemoveObject(object);
    // The pool may hand the object to somebody else before the spawner next counts its own.
    std::erase(generator->SpawnnedObjects(), &object);
}

void GeneratorSaver::OnSave(const std::string&, const SaveSettings& settings) {
    // Returns without waiting for the routine, which gathers the records over several frames.
    Start(Save(settings));
}

void GeneratorSaver::OnLoad(const std::string&, const SaveSettings& settings) {
    for (const Template& source : SaveManager::Instance()->AllPrefabs()) {
        SpawnedObject record;
        // The joined key can be ambiguous: prefab "ab" with spawner "c" and prefab "a" with
        // spawner "bc" both give "abc". The key stored inside the record settles whose it is.
        if (settings.Load(source.Get<PrefabSaver>()->PrefabID() + uniqueKey, record) &&
            record.generatorUniqueKey == uniqueKey)
            Recreate(source, record);
    }
    if (generator->WaitLoadForStartTimer()) generator->StartTimer();
    // Set after the start, so the saved time replaces any that StartTimer may set. Without a saved
    // time the generator keeps its own.
    if (float left = 0; settings.Load(TimerKey(), left)) generator->SetRandomTime(left);
}

std::optional<std::string> GeneratorSaver::Overfull(const SaveSettings& settings) const {
    const int most = generator->MaximumSpawnedObjects();
    // A limit of zero or less is treated as no limit.
    if (most <= 0) return std::nullopt;
    std::size_t held = 0;
    for (const Template& source : SaveManager::Instance()->AllPrefabs()) {
        SpawnedObject record;
        if (settings.Load(source.Get<PrefabSaver>()->PrefabID() + uniqueKey, record) &&
            record.generatorUniqueKey == uniqueKey)
            held += record.spawnedObjectParameters.size();
    }
    // The limit covers all templates together: with a limit of 5, records of 3 and 3 items give 6
    // and are reported. The cast keeps the value, since most is positive here.
    if (held <= static_cast<std::size_t>(most)) return std::nullopt;
    return fmt::format("the spawner '{}' holds {} items, and at most {} live at once", uniqueKey, held, most);
}

void GeneratorSaver::OnCreate() {
    generator = Object().Get<Generator>();
    generator->OnGenerate.Subscribe(*this, std::bind_front(&GeneratorSaver::OnGenerate, this));
}

void GeneratorSaver::OnGenerate(SceneObject& object, Generator::SpawnMethod method,
                                Generator::SearchSpawnPositions search, int spawnPositionsListIndex,
                                bool isKinematic, const std::string& generatorSpawnPositionsUniqueKey) {
    auto* saver = object.Get<PrefabSaver>();
    if (!saver) return;
    // Must happen in the frame in which the item is made: PrefabSaver waits one frame and then
    // registers an unclaimed instance with the save manager, which would record it a second time.
    saver->SetFromGeneratorSaver({this, *this});
    auto record = std::ranges::find(spawnedObjects, saver->PrefabID(), &SpawnedObject::prefabID);
    // The first item of a template fixes the kinematic flag, method and search of the record;
    // later items only add their own entry.
    if (record == spawnedObjects.end())
        record = spawnedObjects.insert(record, {uniqueKey, saver->PrefabID(), isKinematic, method, search});
    record->AddNewObject(object, spawnPositionsListIndex, generatorSpawnPositionsUniqueKey);
}

// Takes settings by value because the routine outlives the call that started it, and a reference
// parameter could dangle by the next frame.
Routine GeneratorSaver::Save(SaveSettings settings) {
    // SaveManager::StartSave waits in LateSavers while this is held, so the file is not written
    // before the last record is in.
    const auto keepOpen = settings.KeepOpen();
    // By position: the list may grow between the frames.
    for (size_t i = 0; i < spawnedObjects.size(); ++i) {
        spawnedObjects[i].UpdatePositionAndRotation();
        co_await NextFrame();
        settings.Save(spawnedObjects[i].prefabID + uniqueKey, spawnedObjects[i]);
    }
    settings.Save(TimerKey(), generator->RandomTime());
}

void GeneratorSaver::Recreate(const Template& source, const SpawnedObject& record) {
    for (const SpawnedObjectParameters& entry : record.spawnedObjectParameters) {
        SceneObject& item = *Generator::Make(source, record.spawnMethod, entry.position, entry.rotation);
        item.SetParent(ParentOf(record, entry));
        if (auto* body = item.Get<RigidBody>(); body && record.isKinematic) body->SetKinematic(true);
        generator->SpawnnedObjects().emplace_back(item);
        // Recorded by a direct call in the same frame, so the next save includes the loaded items
        // and the save manager does not list them as its own.
        OnGenerate(item, record.spawnMethod, record.searchSpawnPositions, entry.spawnParentIndex,
                   record.isKinematic, entry.generatorSpawnPositionsUniqueKey);
    }
}

SceneObject* GeneratorSaver::ParentOf(const SpawnedObject& record,
                                      const SpawnedObjectParameters& entry) const {
    using Search = Generator::SearchSpawnPositions;
    if (record.searchSpawnPositions == Search::ColliderBounds) return nullptr;
    if (record.searchSpawnPositions == Search::ThisTransform) return &Object();
    if (record.searchSpawnPositions == Search::None) {
        // When no helper has the recorded key, the search falls through to the list of points
        // below.
        for (const GeneratorSpawnPositionsHelper* lent : generator->GeneratorSpawnPositionsHelpers()) {
            if (lent && lent->GeneratorSpawnPositionsUniqueKey == entry.generatorSpawnPositionsUniqueKey)
                return &lent->Object();
        }
    }
    const auto& points = generator->SpawnPositionsList();
    // The index comes from the file and the list may differ by now: with 3 points, 0 to 2 are
    // valid, while -1 or 3 leaves the item without a parent.
    const bool exists = entry.spawnParentIndex >= 0 && entry.spawnParentIndex < std::ssize(points);
    return exists ? points[entry.spawnParentIndex].Get() : nullptr;
}

}  // namespace hm
