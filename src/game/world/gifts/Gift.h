#pragma once

#include "game/world/hold/Progressor.h"
#include "platform/content/Fields.h"
#include "platform/scene/Template.h"

namespace hm {

class AudioSource;
class Collider;
class ItemCategory;
class RigidBody;

/// What every gift of a kind holds.
struct SpawnedObjects {
    static void Describe(Fields<SpawnedObjects>& fields);

    Template spawnedObject;
    Vec3 spawnPositionOffset{0, 0.05f, 0};
};

/// One of the things that a gift may hold.
struct RandomSpawnedObjects {
    enum class SpawnType { Instantiate, ObjectPool };

    static void Describe(Fields<RandomSpawnedObjects>& fields);

    Template randomSpawnedObject;
    Vec3 spawnPositionOffset{0, 0.05f, 0};
    SpawnType spawnType = SpawnType::Instantiate;
};

/// A present that sinks slowly to the ground and, opened, leaves its contents in its place.
class Gift final : public Progressor {
public:
    static void Describe(Type<Gift>& type);

    /// Adds the ammunition of the run's weapons to the draw. Each call adds it again.
    void AddAmmo();
    void AddAmmoPrefab(const Template& pickup);
    /// Shows that look and hides the others.
    void SetChildPrefabActive(int index);

    void OnCreate() override;
    void OnEnable() override;
    void OnStart() override;
    void OnPhysicsStep() override;
    void OnFrame() override;
    void OnDisable() override;

private:
    static constexpr float kLongestFall = 30;

    void Opened() override;
    void SpawnRandomObject() const;
    void OnCollision(const Collider& other);
    void EndFall();
    /// Ends the fall where something that the gift would meet lies within this step's drop below it.
    bool SettleOnGround();

    std::vector<SpawnedObjects> spawnedObjects;
    std::vector<RandomSpawnedObjects> randomSpawnedObjects;
    std::vector<Ref<SceneObject>> randomPrefabActive;  ///< Its looks.
    Ref<AudioSource> fallAudioSource;                  ///< Its object is active only during the fall.
    LayerMask groundLayerMask = LayerMask::Of(0);
    float maxFallTimer = kLongestFall;  ///< Seconds.
    const ItemCategory* ammoCategory = nullptr;

    Ref<RigidBody> _rigidbody;
    Ref<Collider> _collider;
    bool moving = true;
};

}  // namespace hm
