#include "platform/render/effects/WindZone.h"
#include "support/EngineTest.h"

namespace hm {
namespace {

using WindTest = EngineTest;

TEST_F(WindTest, WithoutGustSoundsTheGustsAreSkipped) {
    LoadScene(R"(
        scene Test: [{name: Wind, WindZone: {}, WindManager: {minWindTimer: 0.5, maxWindTimer: 0.5}}]
    )");
    RunFor(2);
    EXPECT_EQ(Get<WindZone>("Wind").mainStrength, 2);
}

}  // namespace
}  // namespace hm
