/*
 * Checks where the small map puts its blips as view and body change, and how long snowmen stay
 * revealed on the full map. Both maps come from one template whose Enemy category starts hidden,
 * so SetSnowmenRadar has to run before a blip can be seen.
 */
#include "game/ui/map/MapManager.h"

#include "platform/radar/Radar.h"
#include "support/ProfileTest.h"

namespace hm {
namespace {

const std::string kMaps = R"(
template Map:
  Widget: {size: 200}
  Radar: {pointer: {tag: Player}, categories: [{tag: Enemy, shown: false, size: 10}]}
scene Test:
  - {name: Saves, SaveManager: {}}
  - {name: Body, tag: Player, position: [5, 0, 5]}
  - {name: Other body, tag: Player, active: false, position: [15, 0, -5]}
  - {name: Eye, tag: MainCamera, Camera: {}}
  - {name: Snowman, tag: Enemy, position: [15, 0, 5]}
  - {name: Far snowman, tag: Enemy, position: [40, 0, 40]}
  - name: Maps
    Canvas: {}
    MapManager: {uniqueKey: maps, miniMap: Mini, fullMap: Full}
    children:
      - {name: Mini, template: Map, Radar: {follows: true, sceneScale: 2.5}}
      - {name: Full, template: Map, active: false, Radar: {sceneScale: 10}}
)";

class MapManagerTest : public ProfileTest {
protected:
    static MapManager& Maps() { return *MapManager::Instance(); }
    static size_t Shown() { return Maps().FullMap().Blips(0).size(); }
    static void ExpectOnlyBlipAt(Vec2 place) {
        const std::vector<Vec2> blips = Maps().MiniMap().Blips(0);
        ASSERT_EQ(blips.size(), 1u);
        EXPECT_LT(distance(blips[0], place), 0.01f);
    }
};

TEST_F(MapManagerTest, TheMiniMapTurnsWithTheViewAndFollowsAChangeOfBody) {
    LoadScene(kMaps);
    Maps().SetSnowmenRadar(10, false);
    // The snowman is 10 m from Body along x, which this scale shows as 40. Far snowman, 35 m off
    // along both axes, is outside the small map.
    ExpectOnlyBlipAt({40, 0});
    // The view now faces along x, so the snowman is straight ahead. The pitch of 30 must not shift
    // the blip.
    Object("Eye").SetEuler({30, 90, 0});
    ExpectOnlyBlipAt({0, 40});

    Object("Body").SetActive(false);
    Object("Other body").SetActive(true);
    // Switching the centre off and on makes the map take up the active Player. From Other body the
    // snowman lies 10 m along z, which is to the left of a view along x.
    Maps().MiniMap().SetCenterActive(false);
    Maps().MiniMap().SetCenterActive(true);
    ExpectOnlyBlipAt({-40, 0});
    // The category goes by tag, so a changed tag removes the blip though the object stays.
    Object("Snowman").SetTag("DeathEnemy");
    EXPECT_TRUE(Maps().MiniMap().Blips(0).empty());
}

TEST_F(MapManagerTest, RevealsAddUpAndALoadRunsWhatWasLeft) {
    frameSeconds = 0.1f;
    LoadScene(kMaps);
    EXPECT_EQ(Shown(), 0u);
    Maps().SetSnowmenRadar(50, false);
    RunFor(25);
    // 25 of the first 50 seconds are left, so the sum is 75. After the load the blips are still
    // there at 74.5 and gone at 75.5.
    Maps().SetSnowmenRadar(50, false);
    SaveAndContinue(kMaps);
    RunFor(74.5f);
    EXPECT_EQ(Shown(), 2u);
    RunFor(1);
    EXPECT_EQ(Shown(), 0u);
    // A reveal that has run out must not come back with a load.
    SaveAndContinue(kMaps);
    EXPECT_EQ(Shown(), 0u);
}

}  // namespace
}  // namespace hm
