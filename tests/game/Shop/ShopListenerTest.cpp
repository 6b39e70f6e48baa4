/*
 * Checks which weapon a scene start puts in the player's hand for each stored CurrentWeapon value.
 * Each case restarts, writes the setting and only then loads the scene, since the value has to be
 * there when the listener starts.
 */
#include "platform/inventory/hand/InventoryBridge.h"
#include "platform/store/Store.h"
#include "support/ProfileTest.h"

namespace hm {
namespace {

constexpr const char* kData = R"(
attribute HeldPrefab: Template
category Equippable: {attributes: {HeldPrefab: Held}}
item Snowball: {category: Equippable}
item Snowgun: {category: Equippable}
template Held: {HeldItem: {view: View}, children: [{name: View}]}
scene Test:
  - name: Human
    tag: Player
    Inventory: {collections: [Bag, Equippable Slots]}
    InventoryBridge: {equippableCategory: Equippable, itemSets: [Equippable]}
  - {name: Listener, ShopListener: {itemBaseWeapon: Snowball, itemSuperSnowgun: Snowgun}}
)";

using ShopListenerTest = ProfileTest;

TEST_F(ShopListenerTest, AnOlderCopyOfTheSettingsNamesTheWeaponInTheHand) {
    struct Case {
        const char* stored;
        const char* inHand;
    };
    // With nothing stored the base weapon is given; a name that is not recognised, such as Axe,
    // leaves the hand empty.
    for (const Case& c : {Case{nullptr, "Snowball"}, Case{"Base_Weapon", "Snowball"},
                          Case{"Super_Snowgun", "Snowgun"}, Case{"Axe", nullptr}}) {
        SCOPED_TRACE(c.stored ? c.stored : "none");
        RestartOn();
        Files().Defaults().Delete("CurrentWeapon");
        if (c.stored) Files().Defaults().Save("CurrentWeapon", std::string(c.stored));
        LoadScene(kData);
        Step();
        const auto& hand = Get<InventoryBridge>("Human");
        const ItemDefinition* held = hand.ChosenItem();
        // An empty name stands for no weapon on both sides, so one comparison covers both
        // outcomes.
        EXPECT_EQ(held ? held->Name() : "", c.inHand ? c.inHand : "");
        // Counts the items as well, so a second weapon handed out beside the chosen one would be
        // noticed.
        EXPECT_EQ(hand.Equipment().Items().size(), c.inHand ? 1u : 0u);
    }
}

}  // namespace
}  // namespace hm
