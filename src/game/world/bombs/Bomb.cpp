#include "game/world/bombs/Explosions.h"
#include "platform/scene/Pool.h"
#include "platform/scene/Type.h"

namespace hm {
namespace {

/// A charge that goes off a while after each time that it is shown, and is gone with it.
class Bomb final : public Component {
public:
    static void Describe(Type<Bomb>& type) {
        type.Field("timer", &Bomb::timer, NotNegative)
            .Field("spawnObjectsOnExplosion", &Bomb::spawnObjectsOnExplosion);
    }

    void OnEnable() override { Start(Countdown()); }

private:
    Routine Countdown() {
        co_await Seconds(timer);
        SpawnExplosions(spawnObjectsOnExplosion, Object());
        Pool::Return(Object());
    }

    float timer = 3;  ///< Seconds of game time.
    std::vector<Template> spawnObjectsOnExplosion;
};

}  // namespace

HM_COMPONENT(Bomb);

}  // namespace hm
