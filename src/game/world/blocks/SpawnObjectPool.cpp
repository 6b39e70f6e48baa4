/*
 * Takes an object from the pool, places it at this object's position and rotation as its child,
 * and scales it up from nothing. This happens by itself after `spawnDelay` if `spawnOnStart` is
 * set, or when an operation asks for it.
 */
#include "platform/core/Scheduler.h"
#include "platform/scene/Pool.h"
#include "platform/scene/Type.h"
#include "platform/tween/PoseTweens.h"

namespace hm {

/// Lets a pooled object pop into place as its child.
class SpawnObjectPool final : public Component {
public:
    static void Describe(Type<SpawnObjectPool>& type) {
        type.Field("spawnObject", &SpawnObjectPool::spawnObject)
            .Field("spawnOnStart", &SpawnObjectPool::spawnOnStart)
            .Field("spawnDelay", &SpawnObjectPool::spawnDelay, NotNegative)
            .Field("spawnScaleTime", &SpawnObjectPool::spawnScaleTime, NotNegative)
            .Operation("SpawnObject", &SpawnObjectPool::SpawnObject)
            .Operation("Spawn", &SpawnObjectPool::Spawn);
    }

    void SpawnObject(float delay) {
        // The delay is bound to this component, which the callback uses.
        Delay(*this, delay, [this] { Spawn(); });
    }

    void Spawn() {
        SceneObject* spawned = Pool::Take(spawnObject, Object().Position(), Object().Rotation(), &Object());
        // The start is set to zero outright, so the growth does not depend on the scale that the
        // object comes with.
        if (spawned) tween::Scale(*spawned, Vec3(1), spawnScaleTime).From(Vec3(0));
    }

    void OnStart() override {
        if (spawnOnStart) SpawnObject(spawnDelay);
    }

private:
    Template spawnObject;
    bool spawnOnStart = true;
    float spawnDelay = 5;
    float spawnScaleTime = 0.2f;
};

HM_COMPONENT(SpawnObjectPool);

}  // namespace hm
