/*
 * Checks that icons are painted ahead at one a frame, and only after PaintAhead has been asked
 * for. IsPainted merely looks, so the test can ask about an item without causing its icon to be
 * painted.
 */
#include "platform/inventory/items/ItemIcons.h"

#include "platform/inventory/items/ItemDefinition.h"
#include "support/EngineTest.h"

namespace hm {
namespace {

class ItemIconsTest : public EngineTest {
protected:
    ItemIconsTest() {
        LoadScene(R"(
            attribute Model: Model
            model Cube: {box: [0.2, 0.2, 0.2]}
            category Stuff: {}
            item Lamp: {category: Stuff, attributes: {Model: Cube}}
            item Note: {category: Stuff}
            item Block: {category: Stuff, attributes: {Model: Cube}}
            scene Test:
              - {name: Thing}
        )");
    }

    static bool Painted(std::string_view name) {
        return Use<ItemIcons>().IsPainted(FindAsset<ItemDefinition>(name));
    }
};

TEST_F(ItemIconsTest, PaintingAheadTakesOneIconAFrameAndSkipsItemsWithoutAModel) {
    Step(3);
    EXPECT_FALSE(Painted("Lamp"));
    Use<ItemIcons>().PaintAhead();
    // A second request in the same frame must not make the next frame paint two icons.
    Use<ItemIcons>().PaintAhead();
    Step(1);
    EXPECT_TRUE(Painted("Lamp"));
    EXPECT_FALSE(Painted("Block"));
    Step(1);
    // Note stands between Lamp and Block in the data, yet Block is done on the very next frame:
    // skipping an item costs no frame.
    EXPECT_TRUE(Painted("Block"));
    EXPECT_FALSE(Painted("Note"));
    EXPECT_TRUE(Use<ItemIcons>().Of(FindAsset<ItemDefinition>("Block")));
}

}  // namespace
}  // namespace hm
