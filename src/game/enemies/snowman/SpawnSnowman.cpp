/*
 * Chooses where a killed snowman comes back by drawing random points until one lies farther from
 * the player than the minimum. While enabled, it follows the character in play, so the distance is
 * measured from the current body.
 */
#include "game/enemies/snowman/SpawnSnowman.h"

#include "platform/character/camera/CameraController.h"
#include "platform/core/Random.h"
#include "platform/scene/Type.h"
#include "platform/scene/World.h"

namespace hm {

HM_COMPONENT(SpawnSnowman);

void SpawnSnowman::Describe(Type<SpawnSnowman>& type) {
    type.Field("spawnTransforms", &SpawnSnowman::spawnTransforms)
        .Field("player", &SpawnSnowman::player)
        .Field("minSpawnDistance", &SpawnSnowman::minSpawnDistance, NotNegative);
}

SpawnSnowman* SpawnSnowman::Instance() {
    return Single<SpawnSnowman>();
}

void SpawnSnowman::OnEnable() {
    FollowCharacter(WhileEnabled(), [this](SceneObject* character) {
        if (character) player = character;
    });
}

SceneObject* SpawnSnowman::GetTransform() const {
    constexpr int kDraws = 20;
    if (spawnTransforms.empty()) return nullptr;
    for (int draw = 0; draw < kDraws; ++draw) {
        SceneObject* point = Random::Pick(spawnTransforms);
        if (point && (!player || distance(point->Position(), player->Position()) > minSpawnDistance))
            return point;
    }
    // Reached after twenty failed draws; this point may be nearer than the minimum, or null if its
    // object is gone.
    return spawnTransforms.front();
}

}  // namespace hm
