#include "game/world/spawners/Generator.h"
#include "platform/core/Engine.h"
#include "platform/scene/Type.h"
#include "platform/store/Store.h"

namespace hm {

/// Halves the timer of the spawner beside it once a good has been bought in the shop.
class GeneratorTimerMultiplier final : public Component {
public:
    /// So that the first count is halved too.
    static constexpr bool kGoesFirst = true;

    static void Describe(Type<GeneratorTimerMultiplier>& type) {
        type.Field("keySaveFromShop", &GeneratorTimerMultiplier::keySaveFromShop);
    }

    void OnStart() override {
        constexpr float kFactor = 0.5f;
        auto* generator = Object().Get<Generator>();
        if (generator && !keySaveFromShop.empty() && Provided<Store>()->Defaults().Has(keySaveFromShop))
            generator->ScaleTimer(kFactor);
    }

private:
    std::string keySaveFromShop;
};

HM_COMPONENT(GeneratorTimerMultiplier);

}  // namespace hm
