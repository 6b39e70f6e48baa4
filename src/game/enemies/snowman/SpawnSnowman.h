#pragma once

#include "platform/scene/Component.h"

namespace hm {

/// The places where killed snowmen come back.
class SpawnSnowman final : public Component {
public:
    static void Describe(Type<SpawnSnowman>& type);

    /// Null in a scene without one.
    static SpawnSnowman* Instance();

    /// A random point far from the player; the first if a number of draws find none; null without any.
    SceneObject* GetTransform() const;

    void OnEnable() override;

private:
    std::vector<Ref<SceneObject>> spawnTransforms;
    Ref<SceneObject> player;
    float minSpawnDistance = 30;  ///< Metres.
};

}  // namespace hm
