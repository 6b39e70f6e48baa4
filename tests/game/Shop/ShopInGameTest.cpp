/*
 * Checks the shop from inside the game: upgrades and skins written to the settings have to take
 * effect in the next run, and the shop's pages have to settle correctly when the player changes
 * direction midway. The first test measures an unimproved run, writes the settings, launches again
 * and compares. The second drives the page changes by time alone, so its waits decide which part
 * of a movement gets interrupted.
 */
#include "game/Shop/ProductWeapon.h"
#include "game/Shop/Shop.h"
#include "game/Skins/Item.h"
#include "game/Skins/Skin.h"
#include "platform/behaviour/TreeVariables.h"
#include "platform/character/locomotion/CharacterLocomotion.h"
#include "platform/core/Engine.h"
#include "platform/geometry/Model.h"
#include "platform/inventory/hand/InventoryBridge.h"
#include "platform/inventory/items/ItemDefinition.h"
#include "platform/inventory/items/ItemIcons.h"
#include "platform/render/ModelIcon.h"
#include "platform/scene/Scenes.h"
#include "platform/store/Store.h"
#include "platform/widgets/paint/Drawing.h"
#include "support/GameTest.h"

namespace hm {
namespace {

class ShopInGameTest : public GameTest {
protected:
    // Fetched anew at each call, because Launch() brings up a new game and a kept reference could
    // outlive its store.
    static StoredFile& Settings() { return Provided<Store>()->Defaults(); }
    static InventoryBridge& Hand() { return Get<InventoryBridge>("Human"); }

    /// The names of the looks left on the weapon in the hand, and whether each shows.
    std::vector<std::pair<std::string, bool>> LooksInHand(std::string_view weapon) {
        // The weapon is equipped first and given half a second, since its model is read from the
        // item the hand actively holds.
        Hand().Equip(FindAsset<ItemDefinition>(weapon));
        RunFor(0.5f);
        EXPECT_TRUE(Hand().IsHandSteady());
        std::vector<std::pair<std::string, bool>> looks;
        const SceneObject* model = Hand().ActiveHeldItem()->View()->FindChild("Model");
        for (const SceneObject* look : model->Children()) {
            // Trail hangs beside the looks under the same model but is not one of them.
            if (look->Name() != "Trail") looks.emplace_back(look->Name(), look->IsActive());
        }
        return looks;
    }

    /// Whether the weapon's icon is the picture of that look.
    static bool IconShows(std::string_view weapon, std::string_view look) {
        const Sprite icon = Use<ItemIcons>().Of(FindAsset<ItemDefinition>(weapon));
        const Skin* skin = FindAsset<hm::Item>(weapon)->FindSkin(look);
        const Model* model =
            FindAsset<Model>(fmt::format("{} {}", weapon, look == "Factory" ? "item" : look));
        // A missing skin, model or drawing makes this false, so a misspelt name fails the check
        // and does not crash.
        return skin && model && icon.GetDrawing() && icon.GetDrawing()->picture == ModelIcon(*model);
    }
};

TEST_F(ShopInGameTest, BoughtUpgradesAndChosenSkinsAreInTheNextRun) {
    Enter();
    // Copied by value, because the character it came from does not last beyond the next Launch().
    const Vec3 ground = Get<CharacterLocomotion>("Human").GroundAcceleration();
    const Vec3 airborne = Get<CharacterLocomotion>("Human").AirborneAcceleration();
    EXPECT_EQ(TreeGlobals().Get<float>("MultiplierProtect"), 0);
    // A single entry is expected: looks that were not chosen are gone from the model, not just
    // hidden.
    EXPECT_THAT(LooksInHand("XM1014"), testing::ElementsAre(std::pair("Factory", true)));

    // Percentages, stored before the launch that reads them: 20 becomes a factor of 1.2 on the
    // ground, and 30 becomes 0.3 of protection.
    Settings().Save("Sneakers", 20.0f);
    Settings().Save("Protection", 30.0f);
    Settings().Save("SkinXM1014", std::string("Ember"));
    // A choice that names no look of the weapon shows its default.
    Settings().Save("SkinPistol", std::string("Gold"));
    Launch();
    Enter();
    RunFor(2);
    const auto& body = Get<CharacterLocomotion>("Human");
    EXPECT_NEAR(body.GroundAcceleration().x, ground.x * 1.2f, 1e-4f);
    EXPECT_NEAR(body.GroundAcceleration().z, ground.z * 1.2f, 1e-4f);
    // In the air the gain is a fifth of the ground acceleration, not of the airborne one: 10 on
    // the ground and 2 in the air would give 2 + 10 * 0.2 = 4.
    EXPECT_NEAR(body.AirborneAcceleration().x, airborne.x + ground.x * 0.2f, 1e-4f);
    // The snowmen's trees have started by now and keep what the shop gave them.
    EXPECT_FLOAT_EQ(TreeGlobals().Get<float>("MultiplierProtect"), 0.3f);

    EXPECT_TRUE(IconShows("XM1014", "Ember"));
    EXPECT_THAT(LooksInHand("XM1014"), testing::ElementsAre(std::pair("Ember", true)));
    EXPECT_TRUE(IconShows("Pistol", "Factory"));
    EXPECT_THAT(LooksInHand("Pistol"), testing::ElementsAre(std::pair("Factory", true)));
}

// The player turns back while a page is still on its way: whichever way, the page asked for last is the one
// left, and it stays after the shop is closed and opened again.
TEST_F(ShopInGameTest, TheLaterPageWinsWhenThePlayerTurnsBackMidway) {
    ASSERT_TRUE(Scenes::LoadNow("Menu"));
    RunFor(1);
    Object("Shop window").SetActive(true);
    RunFor(0.3f);
    Shop& shop = Get<Shop>("Shop");
    shop.SetPrimaryWeapons();
    RunFor(0.2f);
    const auto* row = Object("Primary weapons").GetInChildren<ProductWeapon>();
    ASSERT_NE(row, nullptr);
    const hm::Item* weapon = row->Item();
    // A page still sliding is active too, so its height must also lie within 1 of its resting
    // place.
    const auto shows = [](std::string_view page) {
        const SceneObject& object = Object(page);
        return object.IsActive() && std::abs(object.LocalPosition().y) < 1;
    };

    // Turns back early, about midway and late in a page's movement.
    for (const float turn : {0.05f, 0.25f, 0.45f}) {
        SCOPED_TRACE(testing::Message() << "turned after " << turn << " s");
        shop.OpenSkinMenu(weapon);
        RunFor(turn);
        shop.CloseSkinMenu();
        RunFor(1);
        EXPECT_TRUE(shows("Tabs page"));
        EXPECT_FALSE(Object("Skins page").IsActive());

        // The same turn the other way round: the skins page settles, starts to close and is asked
        // for again, so it must win.
        shop.OpenSkinMenu(weapon);
        RunFor(1);
        shop.CloseSkinMenu();
        RunFor(turn);
        shop.OpenSkinMenu(weapon);
        RunFor(1);
        EXPECT_TRUE(shows("Skins page"));
        EXPECT_FALSE(Object("Tabs page").IsActive());
        // Brings the tabs back and lets them settle, so each round starts alike and the last
        // leaves them for the check after reopening.
        shop.CloseSkinMenu();
        RunFor(1);
    }
    Object("Shop window").SetActive(false);
    RunFor(0.3f);
    Object("Shop window").SetActive(true);
    RunFor(0.3f);
    EXPECT_TRUE(shows("Tabs page"));
}

}  // namespace
}  // namespace hm
