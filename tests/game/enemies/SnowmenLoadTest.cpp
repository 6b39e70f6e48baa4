#include "game/Save/SaveManager.h"
#include "platform/character/health/Health.h"
#include "platform/inventory/ItemPickup.h"
#include "platform/navigation/NavigationAgent.h"
#include "platform/store/Store.h"
#include "support/GameTest.h"

namespace hm {
namespace {

using SnowmenLoad = GameTest;

// Switched off, no snowman stands where the scene puts it once a load is done, in the player's way, nor is it
// kept by a save made straight after the load.
TEST_F(SnowmenLoad, SwitchedOffSnowmenAreGoneAsSoonAsAContinueIsLoaded) {
    Provided<Store>()->Defaults().Save("SnowmenEnableDisable", false);
    Enter();
    ASSERT_FALSE(Object("Sentry").IsActive());
    SaveAndContinue();
    EXPECT_FALSE(Object("Snowman 5").IsActive());
    SaveManager::Instance()->Save();
    RunFor(2);
    const KeyedValues run = Provided<Store>()->Read(SaveManager::SaveDataFileName).values;
    EXPECT_EQ(run.Find("sentryPosition"), nullptr);
    EXPECT_EQ(run.Find("snowman1IsAlive"), nullptr);
    EXPECT_FALSE(Object("Sentry").IsActive());
}

// In the scene's moments before the load each snowman sets out from where the scene puts it; after the load
// it goes on to where it was going, without turning away.
TEST_F(SnowmenLoad, APatrollingSnowmanKeepsToItsWayOverALoad) {
    Enter();
    RunFor(4);
    SceneObject& snowman = Object("Snowman 6");
    const std::optional<Vec3> bound = Get<NavigationAgent>("Snowman 6").Destination();
    ASSERT_TRUE(bound);
    const Vec3 forward = snowman.Forward();
    SaveAndContinue();
    RunFor(0.5f);
    const std::optional<Vec3> after = Get<NavigationAgent>("Snowman 6").Destination();
    ASSERT_TRUE(after);
    EXPECT_LT(distance(*after, *bound), 0.5f);
    EXPECT_GT(dot(Object("Snowman 6").Forward(), forward), 0.9f);
}

// The blood of a snowman that lies dead on the church's floor is kept by the save, and a load spills no more.
TEST_F(SnowmenLoad, ASnowmanDeadOnTheChurchFloorLeavesOneBloodOverALoad) {
    Enter();
    Get<Health>("Verger").Damage(1000);
    RunFor(0.5f);
    const auto bloods = [] {
        return std::ranges::count_if(FindAll<ItemPickup>(), [](const ItemPickup* pickup) {
            return pickup->Object().IsActive() && pickup->Object().Name() == "Spilt snowman blood";
        });
    };
    ASSERT_EQ(bloods(), 1);
    SaveAndContinue();
    RunFor(0.5f);
    EXPECT_EQ(bloods(), 1);
}

}  // namespace
}  // namespace hm
