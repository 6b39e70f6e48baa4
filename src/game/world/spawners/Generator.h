#pragma once

#include <optional>

#include "platform/scene/Component.h"
#include "platform/scene/Template.h"

namespace hm {

class AudioClip;
class Collider;
class GeneratorSpawnPositionsHelper;

/// Puts things into the town: a whole set when a new game starts, or one each time a random timer runs out.
/// In a continued game its `GeneratorSaver` brings them back and starts the timer.
class Generator final : public Component {
public:
    enum class SpawnObject { GameObject, Random };
    enum class SpawnMethod { Instantiate, ObjectPool };
    /// `None` uses only the points that a `GeneratorSpawnPositions` lends.
    enum class SearchSpawnPositions { None, ChildTransforms, ColliderBounds, ThisTransform };
    enum class ParentOfChildTransforms { This, OtherParent };
    enum class AudioSourceOnSpawn { None, OnSpawnPosition, Prefab, TAudio };
    enum class AudioSourceLocation { OnGenerator, OnSpawnPosition };
    enum class SpawnTime { OnStart, Timer };

    /// With the object, how it was made and placed, its point's index, whether it was made kinematic, and its
    /// point's key if the point is lent.
    using OnGenerateEvent =
        Event<SceneObject&, SpawnMethod, SearchSpawnPositions, int, bool, const std::string&>;

    static void Describe(Type<Generator>& type);

    /// An instance at a world pose; null for an unset template.
    static SceneObject* Make(const Template& source, SpawnMethod method, Vec3 position, Quat rotation);

    const std::string& ID() const { return id; }
    /// How many of its items may live at once; 0 for no limit.
    int MaximumSpawnedObjects() const { return maximumSpawnedObjects; }
    std::vector<Template>& SpawnRandomObjectsPrefabs() { return spawnRandomObjectsPrefabs; }
    std::vector<Ref<SceneObject>>& SpawnnedObjects() { return spawnnedObjects; }
    std::vector<Ref<SceneObject>>& SpawnPositionsList() { return spawnPositionsList; }
    std::vector<Ref<GeneratorSpawnPositionsHelper>>& GeneratorSpawnPositionsHelpers() {
        return generatorSpawnPositionsHelpers;
    }

    /// Seconds left of the count.
    float RandomTime() const { return randomTime; }
    /// At most `maxTimer`. It neither starts nor stops the timer.
    void SetRandomTime(float seconds);
    void StartTimer();
    void ScaleTimer(float factor);
    bool WaitLoadForStartTimer() const { return waitLoadForStartTimer; }

    void Spawn(bool spawnedOnStart);

    void OnStart() override;
    void OnFrame() override;

    OnGenerateEvent OnGenerate;

private:
    struct Place {
        Vec3 position{0};
        SceneObject* parent = nullptr;  ///< None within a volume.
        SceneObject* site = nullptr;    ///< The point, the volume or the spawner.
        int index = 0;
    };

    std::optional<Place> FindPlace() const;
    std::optional<Place> FindFreePoint() const;
    std::optional<Place> FindPlaceInVolumes() const;
    void PlaySound(const Place& place) const;

    std::string id;
    SpawnObject spawnObject = SpawnObject::GameObject;
    Template spawnObjectPrefab;
    std::vector<Template> spawnRandomObjectsPrefabs;
    bool setRigidbodyIsKinematic = true;
    SpawnMethod spawnMethod = SpawnMethod::ObjectPool;

    SearchSpawnPositions searchSpawnPositions = SearchSpawnPositions::ChildTransforms;
    ParentOfChildTransforms parentOfChildTransforms = ParentOfChildTransforms::This;
    Ref<SceneObject> spawnPositionsParent;
    std::vector<Ref<Collider>> spawnPositionsInColliders;
    bool randomOffsetSpawnPosition = false;
    Vec3 minOffsetSpawnPosition{-1, 0, -1};
    Vec3 maxOffsetSpawnPosition{1, 0, 1};

    AudioSourceOnSpawn audioSourceOnSpawn = AudioSourceOnSpawn::None;
    AudioSourceLocation audioSourceLocation = AudioSourceLocation::OnSpawnPosition;
    float volumeTAudio = 1;
    Template audioSourceGeneratorPrefab;
    std::vector<const AudioClip*> randomSpawnSound;

    SpawnTime spawnTime = SpawnTime::Timer;
    float minTimer = 30;  ///< Seconds.
    float maxTimer = 60;
    bool generateAlsoAtStartup = false;
    int numberOfGenerations = 0;
    Vec3 minRotation{0, -180, 0};
    Vec3 maxRotation{0, 180, 0};
    int maximumSpawnedObjects = 10;  ///< Also the size of an `OnStart` set. 0 lifts a timed spawner's limit.
    bool checkGround = false;        ///< Takes only points of a volume with ground first below them.
    LayerMask groundLayerMask = LayerMask::Of(0);
    bool generateOnGround = false;

    std::vector<Ref<SceneObject>> spawnnedObjects;
    std::vector<Ref<GeneratorSpawnPositionsHelper>> generatorSpawnPositionsHelpers;
    std::vector<Ref<SceneObject>> spawnPositionsList;
    bool timerIsRunning = false;
    float randomTime = 0;
    bool waitLoadForStartTimer = false;
};

}  // namespace hm
