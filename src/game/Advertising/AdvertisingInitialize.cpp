#include "platform/scene/SceneEvent.h"
#include "platform/scene/Type.h"
#include "platform/scene/World.h"

namespace hm {

/// Keeps its object, and the advertising on it, for the whole run of the game, and says when its scene has
/// started. The tween kit needs no setting up.
class AdvertisingInitialize final : public Component {
public:
    static void Describe(Type<AdvertisingInitialize>& type) {
        type.Field("onInitializeComplete", &AdvertisingInitialize::onInitializeComplete);
    }

    void OnCreate() override { KeepAcrossScenes(Object()); }
    void OnStart() override { onInitializeComplete.Fire(); }

private:
    SceneEvent onInitializeComplete;
};

HM_COMPONENT(AdvertisingInitialize);

}  // namespace hm
