#include "game/world/bombs/Explosions.h"
#include "game/world/hold/Progressor.h"
#include "platform/scene/Pool.h"
#include "platform/scene/Type.h"

namespace hm {

/// A present that explodes when it is opened.
class GiftForSnowman final : public Progressor {
public:
    static void Describe(Type<GiftForSnowman>& type) {
        type.Base<Progressor>()
            .Field("spawnObjectsOnExplosion", &GiftForSnowman::spawnObjectsOnExplosion)
            .Operation("Boom", &GiftForSnowman::Boom);
    }

    void Boom() {
        // Two snowmen may reach it in the same step.
        if (!IsLive()) return;
        SpawnExplosions(spawnObjectsOnExplosion, Object());
        ResetProgress();
        Pool::Return(Object());
    }

private:
    void Opened() override { Boom(); }

    std::vector<Template> spawnObjectsOnExplosion;
};

HM_COMPONENT(GiftForSnowman);

}  // namespace hm
