#include "game/core/ItemInfo.h"
#include "game/ui/map/MapManager.h"
#include "platform/audio/Audio.h"
#include "platform/scene/Pool.h"
#include "platform/scene/Type.h"

namespace hm {

/// A map lying in the world. Taking it shows the snowmen on both maps for a while.
class MapSnowmenPickup final : public ItemInfo {
public:
    static void Describe(Type<MapSnowmenPickup>& type) {
        type.Base<ItemInfo>()
            .Field("visibleTime", &MapSnowmenPickup::visibleTime, Positive)
            .Field("pickupSound", &MapSnowmenPickup::pickupSound);
    }

    void Interact(SceneObject&) override {
        if (MapManager* maps = MapManager::Instance()) maps->SetSnowmenRadar(visibleTime, true);
        Use<Audio>().PlayAt(pickupSound, Object().Position());
        Pool::Return(Object());
    }

private:
    float visibleTime = 120;  ///< Seconds.
    const AudioClip* pickupSound = nullptr;
};

HM_COMPONENT(MapSnowmenPickup);

}  // namespace hm
