#include <sys/wait.h>
#include <unistd.h>

#include "backends/json/JsonStore.h"
#include "game/Save/SaveManager.h"
#include "game/Shop/MoneyManager.h"
#include "game/Shop/ProductWeapon.h"
#include "platform/character/locomotion/CharacterLocomotion.h"
#include "platform/localisation/Localisation.h"
#include "platform/scene/Scenes.h"
#include "platform/widgets/Text.h"
#include "support/FaultyDisk.h"
#include "support/GameTest.h"

namespace hm {
namespace {

constexpr int kCoins = 300;
constexpr std::string_view kRifle = "Hunting Rifle";
constexpr int kRiflePrice = 75;
const Vec3 kSavedPlace(2, 0, -76);
const Vec3 kLaterPlace(1, 0, -80);

/// A run saved at one place with coins in hand; then storage gives out, and the run moves on.
class StorageFaultTest : public GameTest {
protected:
    void SaveAGoodRun() {
        MoneyManager::AddMoney(kCoins);
        Enter();
        GoTo(kSavedPlace);
        SaveManager::Instance()->Save();
        FinishSave();
        ASSERT_TRUE(SaveManager::SaveExists());
    }

    /// The pass is spread over as many frames as the town has savers.
    void FinishSave() {
        for (int wait = 0; wait < 200 && SaveManager::Instance()->IsBusy(); ++wait) RunFor(0.05f);
    }
    static void GoTo(Vec3 place) {
        Get<CharacterLocomotion>("Human").SetPositionAndRotation(place, Quat(1, 0, 0, 0));
    }
    static Vec3 SavedPlace(Store& store) {
        return store.Read(SaveManager::SaveDataFileName).values.LoadOr("humanBodyPosition", Vec3(0));
    }
    static bool Owns(Store& store) { return store.File(Store::kDefaultFileName).Has(kRifle); }
    static int Coins(Store& store) { return store.File(Store::kDefaultFileName).LoadOr("Money", 0); }

    /// Saves at another place, then goes to the shop and buys the rifle.
    void SaveAndBuyLater() {
        GoTo(kLaterPlace);
        SaveManager::Instance()->Save();
        FinishSave();
        ASSERT_TRUE(Scenes::LoadNow("Menu"));
        RunFor(0.5f);
        Object("Shop window").SetActive(true);
        RunFor(0.3f);
        Get<ProductWeapon>(kRifle).TryBuyWeapon();
        RunFor(0.3f);
    }
};

/// A disk that refuses every change from the start, as a full one or a read-only one does.
std::function<std::unique_ptr<Disk>()> Refusing(FaultyDisk::Fault fault) {
    return [fault] {
        static int stepsLeft;
        stepsLeft = 0;
        return std::make_unique<FaultyDisk>(fault, stepsLeft);
    };
}

class StorageRefusalTest : public StorageFaultTest, public testing::WithParamInterface<FaultyDisk::Fault> {};

TEST_P(StorageRefusalTest, ThePlayerIsToldAndTheLastSaveAndTheCoinsOutliveIt) {
    SaveAGoodRun();
    Launch({.disk = Refusing(GetParam())});
    ASSERT_TRUE(Scenes::LoadNow("Menu"));
    RunFor(0.5f);
    EXPECT_TRUE(Object("Storage/Storage notice/Banner").IsActive());
    Get<ProductWeapon>(kRifle).TryBuyWeapon();
    RunFor(0.3f);
    EXPECT_FALSE(Owns(*Provided<Store>()));
    EXPECT_EQ(MoneyManager::GetMoney(), kCoins);

    Enter();
    EXPECT_TRUE(Object("Save controls/Storage notice/Banner").IsActive());
    GoTo(kLaterPlace);
    SaveManager::Instance()->Save();
    const Text& message = Get<Text>("Save panel/Frame/Message");
    for (int wait = 0; wait < 200 && message.Value() != Localisation::Translate("SaveFailed"); ++wait)
        RunFor(0.05f);
    EXPECT_EQ(message.Value(), Localisation::Translate("SaveFailed"));
    RunFor(4);
    EXPECT_FALSE(Object("Save panel").IsActive());
    EXPECT_FALSE(SaveManager::Instance()->IsBusy());

    Launch();
    EXPECT_EQ(MoneyManager::GetMoney(), kCoins);
    EXPECT_FALSE(Owns(*Provided<Store>()));
    Enter();
    EXPECT_THAT(Object("Human").Position().z, testing::FloatNear(kSavedPlace.z, 0.2f));
    EXPECT_FALSE(Object("Save controls/Storage notice/Banner").IsActive());
}

INSTANTIATE_TEST_SUITE_P(Game, StorageRefusalTest,
                         testing::Values(FaultyDisk::Fault::Full, FaultyDisk::Fault::ReadOnly),
                         [](const auto& info) {
                             return info.param == FaultyDisk::Fault::ReadOnly ? "ReadOnly" : "Full";
                         });

TEST_F(StorageFaultTest, AProfileThatTakesNothingFromTheStartIsSaidAndPlayGoesOn) {
    Launch({.disk = Refusing(FaultyDisk::Fault::ReadOnly)});
    ASSERT_TRUE(Scenes::LoadNow("Menu"));
    RunFor(0.5f);
    EXPECT_TRUE(Object("Storage/Storage notice/Banner").IsActive());
    Enter();
    RunFor(1);
    EXPECT_EQ(Scenes::Current(), "Game");
    EXPECT_TRUE(Object("Save controls/Storage notice/Banner").IsActive());
    EXPECT_FALSE(SaveManager::SaveExists());
}

TEST_F(StorageFaultTest, AKillAtAnyStepOfASaveOrAPurchaseLeavesOneWholeStateOrTheOther) {
    SaveAGoodRun();
    const std::filesystem::path good = Profile().string() + "-good";
    std::filesystem::copy(Profile(), good);
    // Each attempt goes on from here in a process of its own, and this one stays as it is.
    static int stepsLeft = 1 << 30;
    Launch({.disk = [] { return std::make_unique<FaultyDisk>(FaultyDisk::Fault::Kill, stepsLeft); }});
    Enter();
    for (int step = 0;; ++step) {
        SCOPED_TRACE(step);
        const pid_t child = ::fork();
        if (child == 0) {
            stepsLeft = step;
            SaveAndBuyLater();
            ::_exit(0);
        }
        int status = 0;
        ::waitpid(child, &status, 0);
        const auto store = OpenStore(Profile());
        const bool bought = Owns(*store);
        EXPECT_EQ(Coins(*store), bought ? kCoins - kRiflePrice : kCoins);
        const float z = SavedPlace(*store).z;
        EXPECT_TRUE(std::abs(z - kSavedPlace.z) < 0.2f || std::abs(z - kLaterPlace.z) < 0.2f) << z;
        if (WIFEXITED(status)) {
            EXPECT_GT(step, 4);
            EXPECT_TRUE(bought);
            break;
        }
        std::filesystem::remove_all(Profile());
        std::filesystem::copy(good, Profile());
    }
    Launch();
    Enter();
    EXPECT_THAT(Object("Human").Position().z, testing::FloatNear(kLaterPlace.z, 0.2f));
}

}  // namespace
}  // namespace hm
