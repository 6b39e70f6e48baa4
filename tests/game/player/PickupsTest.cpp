/*
 * Takes a recipe from a page in the scene and checks that the knowledge and the page's absence
 * last through saves and loads.
 */
#include "platform/character/interaction/Interactable.h"
#include "platform/inventory/crafting/Crafter.h"
#include "platform/scene/World.h"
#include "support/GameTest.h"

namespace hm {
namespace {

using PickupsTest = GameTest;

TEST_F(PickupsTest, ATakenRecipeIsKnownAfterEveryLoadUntilItsPageIsGone) {
    Enter();
    const auto known = [] { return Get<Crafter>("Human").Recipes().size(); };
    const size_t before = known();
    Get<Interactable>("Camp recipe").Interact(Object("Human"));
    SaveAndContinue();
    // The second save is made from a scene that was itself loaded, so restored state must be saved
    // again as well.
    SaveAndContinue();
    EXPECT_FALSE(Object("Camp recipe").IsActive());
    EXPECT_EQ(known(), before + 1);

    // A page that no longer exists has nothing more to save.
    Destroy(Object("Camp recipe"));
    RunFor(0.1f);
    SaveAndContinue();
    // With no record left, the page and the recipe count are back to the scene's own start.
    EXPECT_TRUE(Object("Camp recipe").IsActive());
    EXPECT_EQ(known(), before);
}

}  // namespace
}  // namespace hm
