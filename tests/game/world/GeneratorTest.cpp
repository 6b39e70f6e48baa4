/*
 * Loads small text scenes around one ball spawner and checks where balls appear, how many there
 * are and what a save brings back. Town splices a test's settings into the spawner's data, and
 * Balls turns the live balls into sorted text, so two moments can be compared as plain lists. The
 * timed tests depend on their waits falling just before or after a spawn is due.
 */
#include "game/world/spawners/Generator.h"

#include "platform/physics/RigidBody.h"
#include "platform/scene/Pool.h"
#include "support/ProfileTest.h"

namespace hm {
namespace {

class GeneratorTest : public ProfileTest {
protected:
    /// A spawner of balls with three points of its own, two lent ones, and a volume half over ground.
    static std::string Town(const std::string& settings) {
        // Ground covers x 45 to 55 with its top at y = -0.5 + 0.5 = 0. Volume covers x 46 to 64,
        // so its far part hangs over Roof, which is on layer 1. The settings land inside the
        // Generator's braces and must be comma-separated pairs.
        return R"(
template Ball: {name: Ball, layer: 9, SphereCollider: {radius: 0.1}, RigidBody: {}, DroppedObject: {}, PrefabSaver: {prefabID: ball}}
scene Test:
  - {name: Saves, SaveManager: {m_AllPrefabs: [Ball]}}
  - {name: Ground, position: [50, -0.5, 0], BoxCollider: {size: [10, 1, 10]}}
  - {name: Roof, layer: 1, position: [60, 3, 0], BoxCollider: {size: [10, 1, 10]}}
  - {name: Volume, position: [55, 9, 0], BoxCollider: {size: [18, 1, 4], enabled: false}}
  - {name: Void, position: [-55, 9, 0], BoxCollider: {enabled: false}}
  - name: Lender
    GeneratorSpawnPositions: {SetPositionsToGeneratorID: balls, uniqueKey: lent}
    children: [{name: D, position: [4, 0, 0]}, {name: E, position: [5, 0, 0]}]
  - name: Spawner
    GeneratorSaver: {uniqueKey: balls}
    GeneratorTimerMultiplier: {keySaveFromShop: Bought}
    Generator: {id: balls, spawnObjectPrefab: Ball, )" +
               settings + R"(}
    children: [{name: A, position: [1, 0, 0]}, {name: B, position: [2, 0, 0]}, {name: C, position: [3, 0, 0]}]
)";
    }

    static Generator& Spawner() { return Get<Generator>("Spawner"); }

    /// Each live ball's parent and place.
    static std::vector<std::string> Balls() {
        std::vector<std::string> balls;
        for (const RigidBody* body : FindAll<RigidBody>()) {
            const SceneObject& ball = body->Object();
            balls.push_back(fmt::format("{} {:.2f} {:.2f} {:.0f} {}",
                                        ball.Parent() ? ball.Parent()->Name() : "-", ball.Position().x,
                                        ball.Position().y, ball.Euler().y, body->IsKinematic()));
        }
        // Sorting keeps the comparison independent of the order in which bodies are found, which
        // may differ after a load.
        std::ranges::sort(balls);
        return balls;
    }
};

TEST_F(GeneratorTest, EachWayOfPlacingMakesItsSetOnceAndALoadBringsItBack) {
    // Five is A, B and C plus the lent D and E. Void lies at x -55, where the scene has no ground,
    // so zero is expected.
    const std::pair<std::string, size_t> cases[] = {
        {"searchSpawnPositions: ChildTransforms", 5},
        {"searchSpawnPositions: None, spawnMethod: Instantiate", 2},
        {"searchSpawnPositions: ThisTransform, randomOffsetSpawnPosition: true", 10},
        {"searchSpawnPositions: ColliderBounds, spawnPositionsInColliders: [Volume]", 10},
        {"searchSpawnPositions: ColliderBounds, spawnPositionsInColliders: [Void], checkGround: true", 0},
        {"spawnObject: Random", 0},
    };
    for (const auto& [settings, count] : cases) {
        SCOPED_TRACE(settings);
        // The cases share the same keys, so a save left by one would otherwise be loaded by the
        // next.
        Files().DeleteFile(SaveManager::SaveDataFileName);
        RestartOn();
        const std::string town = Town("spawnTime: OnStart, " + settings);
        LoadScene(town);
        Step(3);
        const auto before = Balls();
        EXPECT_EQ(before.size(), count);
        SaveAndContinue(town);
        // The second round catches a load that adds balls of its own: five would become ten.
        SaveAndContinue(town);
        EXPECT_EQ(Balls(), before);
    }
}

TEST_F(GeneratorTest, PutsThingsOnlyOnGround) {
    LoadScene(
        Town("spawnTime: OnStart, searchSpawnPositions: ColliderBounds, spawnPositionsInColliders: [Volume], "
             "checkGround: true, generateOnGround: true"));
    Step();
    // An empty list would let the loop below pass without checking a ball.
    ASSERT_EQ(Spawner().SpawnnedObjects().size(), 10u);
    for (const SceneObject* ball : Spawner().SpawnnedObjects()) {
        EXPECT_LT(ball->Position().x, 55);
        EXPECT_NEAR(ball->Position().y, 0, 0.05);
    }
}

TEST_F(GeneratorTest, ATakenThingFreesItsSlotAlsoWhenThePoolHandsItOutAgain) {
    LoadScene(Town("minTimer: 1, maxTimer: 1, maximumSpawnedObjects: 2"));
    // At one ball a second this is time for four, so the limit of two is what holds the count.
    RunFor(4.5f);
    ASSERT_EQ(Balls().size(), 2u);
    Pool::Return(*Spawner().SpawnnedObjects().front());
    const SceneObject* dropped = Pool::Take(Template::Find("Ball"), {50, 1, 0}, kNoRotation);
    EXPECT_FALSE(dropped->Get<RigidBody>()->IsKinematic());
    RunFor(3);
    // Two from the spawner and the dropped one. A total of two would mean that the returned ball
    // still held its slot.
    EXPECT_EQ(Balls().size(), 3u);
}

TEST_F(GeneratorTest, TheShopHalvesTheFirstCountAndALoadGoesOnWithIt) {
    Files().Defaults().Save("Bought", true);
    const std::string town = Town("minTimer: 20, maxTimer: 20");
    LoadScene(town);
    // The halved time is 10 seconds. 4 + 5.8 = 9.8 is just short of it and 0.4 more passes it, so
    // a count begun again by the load would be late.
    RunFor(4);
    SaveAndContinue(town);
    RunFor(5.8f);
    EXPECT_EQ(Balls().size(), 0u);
    RunFor(0.4f);
    EXPECT_EQ(Balls().size(), 1u);
}

}  // namespace
}  // namespace hm
