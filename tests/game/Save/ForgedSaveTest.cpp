#include <algorithm>
#include <fstream>

#include "game/Save/SaveManager.h"
#include "platform/localisation/Localisation.h"
#include "platform/scene/Pool.h"
#include "platform/scene/Scenes.h"
#include "platform/store/Store.h"
#include "platform/widgets/Text.h"
#include "support/ForgedSave.h"
#include "support/GameTest.h"

namespace hm {
namespace {

struct Forgery {
    const char* name;
    int times;
    bool (*chosen)(const StoredValue& value);
    bool refused;
    bool ownIds = false;  ///< Each copy of an object is given an id of its own.
};

bool Anything(const StoredValue&) {
    return true;
}
/// What a spawner saves of the items it made.
bool SpawnersItems(const StoredValue& value) {
    return value.Field("generatorUniqueKey") != nullptr;
}
/// What the save manager keeps of the objects made from templates during play.
bool ObjectsMadeInPlay(const StoredValue& value) {
    return value.Field("spawnedPrefabObjectParameters") != nullptr;
}

const Forgery kForgeries[] = {
    {"AsItWas", 1, Anything, false},
    {"EverythingFiftyTimes", 50, Anything, true},
    {"SpawnersItemsTwice", 2, SpawnersItems, true},
    {"ObjectsMadeInPlayTwice", 2, ObjectsMadeInPlay, true},
    {"AsItWasWithOwnIds", 1, Anything, false, true},
    {"ObjectsMadeInPlayThirtyThreeTimesEachWithItsOwnId", 33, ObjectsMadeInPlay, true, true},
    {"ObjectsMadeInPlayFiftyTimesEachWithItsOwnId", 50, ObjectsMadeInPlay, true, true},
};

/// A run some way in, with coins lying about, saved; its file forged with a sound checksum, and continued.
class ForgedSaveTest : public GameTest, public testing::WithParamInterface<Forgery> {};

TEST_P(ForgedSaveTest, MoreThanTheTownCanHoldIsSetAsideAsDamageAndThePlayerTold) {
    Enter();
    RunFor(3);
    for (float x : {-2.0f, 0.0f, 2.0f})
        Pool::Take(Template::Find("Coin pickup"), {x, 0.5f, -78}, kNoRotation);
    // A pile, as of coins dropped one after another on one spot, which the load must take as it is.
    for (int coin = 0; coin < 16; ++coin) {
        Pool::Take(Template::Find("Coin pickup"), {8, 0.5f, -78}, kNoRotation);
        RunFor(0.1f);
    }
    RunFor(2);
    SaveManager::Instance()->Save();
    for (int wait = 0; wait < 200 && SaveManager::Instance()->IsBusy(); ++wait) RunFor(0.05f);
    const KeyedValues saved = Provided<Store>()->Read(SaveManager::SaveDataFileName).values;
    ASSERT_TRUE(saved.Has("Coins")) << "the coins are recorded by the save manager";
    ASSERT_TRUE(saved.Has("Branch pickupwood")) << "and the wood by its spawner";
    SpawnedPrefabObject coins;
    ASSERT_TRUE(SaveSettings(saved).Load("Coins", coins));
    // A coin may roll off the top, or a passing creature kick one away; the rest make the pile.
    ASSERT_GE(std::ranges::count_if(coins.spawnedPrefabObjectParameters,
                                    [](const auto& coin) {
                                        return glm::distance(coin.position, Vec3{8, 0, -78}) < 3;
                                    }),
              12)
        << "the pile lies where it was dropped";

    const KeyedValues repeated = Repeated(saved, GetParam().times, GetParam().chosen);
    const KeyedValues forged = GetParam().ownIds ? WithOwnIds(repeated) : repeated;
    ASSERT_TRUE(Provided<Store>()->Write(SaveManager::SaveDataFileName, forged));
    Launch();
    ASSERT_TRUE(Scenes::LoadNow("Game"));
    RunFor(1);
    const std::filesystem::path aside = Profile() / "SaveData.twk.damaged";
    if (!GetParam().refused) {
        EXPECT_FALSE(std::filesystem::exists(aside));
        RunFor(2);
        EXPECT_EQ(Scenes::Current(), "Game");
        EXPECT_FALSE(SaveManager::Instance()->HasLoadFailed());
        return;
    }
    EXPECT_EQ(Get<Text>("Save panel/Frame/Message").Value(), Localisation::Translate("LoadFailed"));
    RunFor(4);
    EXPECT_EQ(Scenes::Current(), "Menu");
    EXPECT_FALSE(SaveManager::SaveExists());
    std::ifstream kept(aside, std::ios::binary);
    const Bytes bytes((std::istreambuf_iterator<char>(kept)), std::istreambuf_iterator<char>());
    EXPECT_EQ(Provided<Store>()->Decode(bytes), forged) << "kept whole beside the profile's files";
}

INSTANTIATE_TEST_SUITE_P(Game, ForgedSaveTest, testing::ValuesIn(kForgeries),
                         [](const auto& info) { return info.param.name; });

}  // namespace
}  // namespace hm
