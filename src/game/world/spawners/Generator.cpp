/*
 * Chooses a place, makes an object there, plays a sound and announces the result through
 * OnGenerate. OnStart gathers the spawn points and either makes the start set or, when a save
 * exists, leaves spawning to the load. After that OnFrame counts `randomTime` down and calls Spawn
 * when it runs out. Spawn asks FindPlace for a position, and each attempt may end without an
 * object if the limit is reached or no place is found. The list of spawned objects enforces the
 * limit, while active children mark points as taken.
 */
#include "game/world/spawners/Generator.h"

#include <algorithm>

#include "game/Save/SaveManager.h"
#include "game/core/sound/TAudioManager.h"
#include "game/world/spawners/GeneratorSpawnPositionsHelper.h"
#include "platform/audio/AudioSource.h"
#include "platform/core/Random.h"
#include "platform/core/Time.h"
#include "platform/physics/Physics.h"
#include "platform/physics/RigidBody.h"
#include "platform/scene/Pool.h"
#include "platform/scene/Type.h"
#include "platform/scene/World.h"

namespace hm {
namespace {

/// A volume with no ground below it must not hang the game.
constexpr int kMostGroundDraws = 32;
// A sphere accepts ground up to this far to the side of the point, where a thin ray would need it
// exactly below.
constexpr float kGroundCastRadius = 0.5f;

}  // namespace

HM_COMPONENT(Generator);

void Generator::Describe(Type<Generator>& type) {
    type.Field("id", &Generator::id)
        .Field("spawnObject", &Generator::spawnObject)
        .Field("spawnObjectPrefab", &Generator::spawnObjectPrefab)
        .Field("spawnRandomObjectsPrefabs", &Generator::spawnRandomObjectsPrefabs)
        .Field("setRigidbodyIsKinematic", &Generator::setRigidbodyIsKinematic)
        .Field("spawnMethod", &Generator::spawnMethod)
        .Field("searchSpawnPositions", &Generator::searchSpawnPositions)
        .Field("parentOfChildTransforms", &Generator::parentOfChildTransforms)
        .Field("spawnPositionsParent", &Generator::spawnPositionsParent)
        .Field("spawnPositionsInColliders", &Generator::spawnPositionsInColliders)
        .Field("randomOffsetSpawnPosition", &Generator::randomOffsetSpawnPosition)
        .Field("minOffsetSpawnPosition", &Generator::minOffsetSpawnPosition)
        .Field("maxOffsetSpawnPosition", &Generator::maxOffsetSpawnPosition)
        .Field("audioSourceOnSpawn", &Generator::audioSourceOnSpawn)
        .Field("audioSourceLocation", &Generator::audioSourceLocation)
        .Field("volumeTAudio", &Generator::volumeTAudio, NotNegative)
        .Field("audioSourceGeneratorPrefab", &Generator::audioSourceGeneratorPrefab)
        .Field("randomSpawnSound", &Generator::randomSpawnSound)
        .Field("spawnTime", &Generator::spawnTime)
        .Field("minTimer", &Generator::minTimer, NotNegative)
        .Field("maxTimer", &Generator::maxTimer, NotNegative)
        .Field("generateAlsoAtStartup", &Generator::generateAlsoAtStartup)
        .Field("numberOfGenerations", &Generator::numberOfGenerations)
        .Field("minRotation", &Generator::minRotation)
        .Field("maxRotation", &Generator::maxRotation)
        .Field("maximumSpawnedObjects", &Generator::maximumSpawnedObjects)
        .Field("checkGround", &Generator::checkGround)
        .Field("groundLayerMask", &Generator::groundLayerMask)
        .Field("generateOnGround", &Generator::generateOnGround);
}

SceneObject* Generator::Make(const Template& source, SpawnMethod method, Vec3 position, Quat rotation) {
    return method == SpawnMethod::ObjectPool ? Pool::Take(source, position, rotation)
                                             : source.Instantiate(position, rotation);
}

// With `maxTimer` at 60, a value of 90 becomes 60. There is no lower bound: zero or less makes a
// running timer spawn on the next frame.
void Generator::SetRandomTime(float seconds) {
    randomTime = std::min(seconds, maxTimer);
}

void Generator::StartTimer() {
    randomTime = Random::Range(minTimer, maxTimer);
    timerIsRunning = true;
}

// Changes the range for later draws and leaves the current count alone. Calls add up: a factor of
// 0.5 turns 30 to 60 into 15 to 30, and a second call gives 7.5 to 15.
void Generator::ScaleTimer(float factor) {
    minTimer *= factor;
    maxTimer *= factor;
}

void Generator::Spawn(bool spawnedOnStart) {
    // The next count starts before any early return below, so a full spawner or a failed search
    // costs one turn and does not stop the timer. Start-set calls skip this, as OnStart starts the
    // timer once after them.
    if (spawnTime == SpawnTime::Timer && !spawnedOnStart) StartTimer();
    // Drops destroyed items and those switched off, as pooled or picked-up ones are, so they free
    // room. With a limit of 10 and 2 of 10 items inactive, 8 remain and a new one may come.
    std::erase_if(spawnnedObjects, [](const SceneObject* each) { return !each || !each->IsActiveSelf(); });
    if (maximumSpawnedObjects > 0 && std::ssize(spawnnedObjects) >= maximumSpawnedObjects) return;
    const std::optional<Place> place = FindPlace();
    if (!place) return;
    // The pick overwrites the configured template, which matters to anything that reads
    // `spawnObjectPrefab` later.
    if (spawnObject == SpawnObject::Random) spawnObjectPrefab = Random::Pick(spawnRandomObjectsPrefabs);
    SceneObject* made = Make(spawnObjectPrefab, spawnMethod, place->position, kNoRotation);
    if (!made) return;
    spawnnedObjects.emplace_back(made);

    // The parent is set before rotation and offset because both are local to it. An object made in
    // a volume has no parent, so for it they are in world space.
    made->SetParent(place->parent);
    made->SetLocalEuler(Random::Range(minRotation, maxRotation));
    if (randomOffsetSpawnPosition) {
        made->SetLocalPosition(made->LocalPosition() +
                               Random::Range(minOffsetSpawnPosition, maxOffsetSpawnPosition));
    }
    if (auto* body = made->Get<RigidBody>(); body && setRigidbodyIsKinematic) body->SetKinematic(true);
    PlaySound(*place);

    // Raised last, so listeners get the object in its final pose. The key may be a temporary
    // string that ends with this statement, so a listener that needs it later must copy it.
    const auto* lent = place->site->Get<GeneratorSpawnPositionsHelper>();
    OnGenerate.Raise(*made, spawnMethod, searchSpawnPositions, place->index, setRigidbodyIsKinematic,
                     lent ? lent->GeneratorSpawnPositionsUniqueKey : "");
}

void Generator::OnStart() {
    // An empty mask would reject every ground hit, so the setup stops here, with no child points,
    // start set or timer.
    if (checkGround && groundLayerMask.IsEmpty())
        return log::Error("{}: LayerMask не должен быть Nothing. Выбери нужные слои.", Object().Name());
    const SceneObject* parent =
        parentOfChildTransforms == ParentOfChildTransforms::This ? &Object() : spawnPositionsParent.Get();
    if (searchSpawnPositions == SearchSpawnPositions::ChildTransforms && parent) {
        for (SceneObject* point : parent->Children()) spawnPositionsList.emplace_back(point);
    }

    const bool timed = spawnTime == SpawnTime::Timer;
    // Spawning now would add to what the load brings back. The flag records that a timed spawner
    // still needs its timer started after the load.
    if (SaveManager::SaveExists()) {
        waitLoadForStartTimer = timed;
        return;
    }
    // This is a number of attempts, not a promise. With 10 attempts and 4 free points, the fifth
    // finds no place, because each new object occupies the point it is parented to.
    const int startSet = !timed ? maximumSpawnedObjects : generateAlsoAtStartup ? numberOfGenerations : 0;
    for (int i = 0; i < startSet; ++i) Spawn(true);
    if (timed) StartTimer();
}

void Generator::OnFrame() {
    if (!timerIsRunning) return;
    randomTime -= Time::Delta();
    if (randomTime <= 0) Spawn(false);
}

std::optional<Generator::Place> Generator::FindPlace() const {
    if (searchSpawnPositions == SearchSpawnPositions::ColliderBounds) return FindPlaceInVolumes();
    if (searchSpawnPositions != SearchSpawnPositions::ThisTransform) return FindFreePoint();
    return Place{Object().Position(), &Object(), &Object()};
}

// A point is free while it has no active child, so spawned objects must stay parented to it for as
// long as they should block it.
std::optional<Generator::Place> Generator::FindFreePoint() const {
    std::vector<Place> free;
    for (int index = 0; SceneObject * point : spawnPositionsList) {
        // A plain copy that was picked up stays behind, inactive.
        if (point && std::ranges::none_of(point->Children(), &SceneObject::IsActiveSelf))
            free.push_back({point->Position(), point, point, index});
        // Counts empty entries too, so the index matches the position in `spawnPositionsList`.
        ++index;
    }
    if (free.empty()) return {};
    return Random::Pick(free);
}

// Points are drawn from the volume's world bounding box, so a rotated or round volume can yield
// points outside its real shape. Empty picks also use up a draw, and when all 32 fail the spawn is
// skipped.
std::optional<Generator::Place> Generator::FindPlaceInVolumes() const {
    for (int draw = 0; draw < kMostGroundDraws; ++draw) {
        const Collider* volume = Random::Pick(spawnPositionsInColliders);
        if (!volume) continue;
        const Bounds bounds = volume->WorldBounds();
        Vec3 point = Random::Range(bounds.min, bounds.max);
        if (checkGround) {
            const auto hit = Use<Physics>().SphereCast(point, kGroundCastRadius, -kUp, Physics::kFar);
            // Only the first thing hit counts: ground hidden under an object of another layer is
            // refused and a new point is drawn.
            if (!hit || !groundLayerMask.Contains(hit->collider->Object().Layer())) continue;
            if (generateOnGround) point.y = hit->point.y;
        }
        return Place{point, nullptr, &volume->Object()};
    }
    return {};
}

void Generator::PlaySound(const Place& place) const {
    const AudioClip* clip = Random::Pick(randomSpawnSound);
    if (!clip) return;
    switch (audioSourceOnSpawn) {
        case AudioSourceOnSpawn::None: break;
        case AudioSourceOnSpawn::OnSpawnPosition:
            if (auto* source = place.site->Get<AudioSource>()) source->PlayOnce(clip);
            break;
        case AudioSourceOnSpawn::Prefab:
            if (SceneObject* copy = audioSourceGeneratorPrefab.Instantiate(place.position, kNoRotation)) {
                if (auto* source = copy->Get<AudioSource>()) source->PlayOnce(clip);
                // The copy lives only as long as its clip, so sounds do not pile up in the scene.
                Destroy(*copy, clip->Length());
            }
            break;
        case AudioSourceOnSpawn::TAudio:
            if (TAudioManager* sounds = TAudioManager::Instance()) {
                const bool here = audioSourceLocation == AudioSourceLocation::OnGenerator;
                TAudioComponent* lent =
                    sounds->PlayOneShot(here ? Object().Position() : place.position, clip);
                if (lent && volumeTAudio != 1) lent->Object().Get<AudioSource>()->SetVolume(volumeTAudio);
            }
            break;
    }
}

}  // namespace hm
