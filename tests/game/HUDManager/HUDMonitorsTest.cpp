/*
 * Sets the player's health around the threshold of 15 and watches the heart symbol of the gauge to
 * see whether it pulses.
 */
#include "platform/character/health/AttributeManager.h"
#include "platform/widgets/Image.h"
#include "support/GameTest.h"

namespace hm {
namespace {

using HUDMonitorsTest = GameTest;

TEST_F(HUDMonitorsTest, TheHeartBeatsFromFifteenHealthDownAndSettlesWhenHealed) {
    Enter();
    Attribute& health = *Get<AttributeManager>("Human").GetAttribute("Health");
    const Image& heart = Get<Image>("Vitals/Health gauge/Symbol");
    // Samples alpha every 0.1 seconds and keeps the lowest, because a single look could meet the
    // beat at its top.
    const auto faintest = [&](float seconds) {
        float alpha = 1;
        for (float passed = 0; passed < seconds; passed += 0.1f) {
            RunFor(0.1f);
            alpha = std::min(alpha, heart.color.a);
        }
        return alpha;
    };
    health.SetValue(16);
    EXPECT_EQ(faintest(1.5f), 1);
    health.SetValue(15);
    EXPECT_LT(faintest(1.5f), 0.6f);
    // Further wounds do not start the beat again from its top.
    health.SetValue(10);
    // No frame has run since the wound, so a restarted beat would show as a full alpha here.
    EXPECT_LT(heart.color.a, 1);
    health.SetValue(16);
    RunFor(1.1f);
    EXPECT_EQ(heart.color.a, 1);
    EXPECT_EQ(heart.Object().LocalScale(), Vec3(1));
}

}  // namespace
}  // namespace hm
