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
#include "platform/store/Store.h"
#include "platform/widgets/paint/Drawing.h"
#include "support/GameTest.h"

namespace hm {
namespace {

class ShopInGameTest : public GameTest {
protected:
    static StoredFile& Settings() { return Provided<Store>()->Defaults(); }
    static InventoryBridge& Hand() { return Get<InventoryBridge>("Human"); }

    /// The names of the looks left on the weapon in the hand, and whether each shows.
    std::vector<std::pair<std::string, bool>> LooksInHand(std::string_view weapon) {
        Hand().Equip(FindAsset<ItemDefinition>(weapon));
        RunFor(0.5f);
        EXPECT_TRUE(Hand().IsHandSteady());
        std::vector<std::pair<std::string, bool>> looks;
        const SceneObject* model = Hand().ActiveHeldItem()->View()->FindChild("Model");
        for (const SceneObject* look : model->Children()) {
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
        return skin && model && icon.GetDrawing() && icon.GetDrawing()->picture == ModelIcon(*model);
    }
};

TEST_F(ShopInGameTest, BoughtUpgradesAndChosenSkinsAreInTheNextRun) {
    Enter();
    const Vec3 ground = Get<CharacterLocomotion>("Human").GroundAcceleration();
    const Vec3 airborne = Get<CharacterLocomotion>("Human").AirborneAcceleration();
    EXPECT_EQ(TreeGlobals().Get<float>("MultiplierProtect"), 0);
    EXPECT_THAT(LooksInHand("XM1014"), testing::ElementsAre(std::pair("Factory", true)));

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
    EXPECT_NEAR(body.AirborneAcceleration().x, airborne.x + ground.x * 0.2f, 1e-4f);
    // The snowmen's trees have started by now and keep what the shop gave them.
    EXPECT_FLOAT_EQ(TreeGlobals().Get<float>("MultiplierProtect"), 0.3f);

    EXPECT_TRUE(IconShows("XM1014", "Ember"));
    EXPECT_THAT(LooksInHand("XM1014"), testing::ElementsAre(std::pair("Ember", true)));
    EXPECT_TRUE(IconShows("Pistol", "Factory"));
    EXPECT_THAT(LooksInHand("Pistol"), testing::ElementsAre(std::pair("Factory", true)));
}

}  // namespace
}  // namespace hm
