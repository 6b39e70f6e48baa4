/*
 * Waits once for a random time between the two limits, then activates all direct children
 * together.
 */
#include "platform/core/Random.h"
#include "platform/scene/Type.h"

namespace hm {

/// Activates its children a random number of seconds after the scene starts.
class RandomTimeActivator final : public Component {
public:
    static void Describe(Type<RandomTimeActivator>& type) {
        type.Field("randomMin", &RandomTimeActivator::randomMin)
            .Field("randomMax", &RandomTimeActivator::randomMax);
    }

    void OnStart() override { Start(ActivateLater()); }

private:
    Routine ActivateLater() {
        co_await Seconds(Random::Range(randomMin, randomMax));
        // The children are asked for again on each pass, so the index stays in range if an
        // activation changes their number.
        for (size_t i = 0; i < Object().Children().size(); ++i) Object().Children()[i]->SetActive(true);
    }

    float randomMin = 3;
    float randomMax = 12;
};

HM_COMPONENT(RandomTimeActivator);

}  // namespace hm
