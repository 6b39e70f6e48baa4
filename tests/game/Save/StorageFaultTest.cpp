/*
 * Runs the game on storage that refuses writes, is cut off midway, holds unreadable files or is
 * claimed by another process, and checks what the player is told and what survives. Most tests
 * first make a good save, then call Launch again with a faulty disk or a spoilt profile folder.
 * The folder carries state from one launch to the next, so a last plain Launch shows what was
 * really stored. Two tests fork, because a held claim and a sudden kill both need a process of
 * their own.
 */
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>
#include <map>

#include "backends/json/JsonStore.h"
#include "game/Save/SaveManager.h"
#include "game/Shop/MoneyManager.h"
#include "game/Shop/ProductWeapon.h"
#include "game/core/menu/Menu.h"
#include "game/core/utility/StorageNotice.h"
#include "platform/character/locomotion/CharacterLocomotion.h"
#include "platform/localisation/Localisation.h"
#include "platform/scene/Scenes.h"
#include "platform/widgets/Button.h"
#include "platform/widgets/Text.h"
#include "support/FaultyDisk.h"
#include "support/GameTest.h"

namespace hm {
namespace {

constexpr int kCoins = 300;
constexpr std::string_view kRifle = "Hunting Rifle";
// Has to equal what the shop asks for the rifle: a purchase leaves 300 - 75 = 225 coins.
constexpr int kRiflePrice = 75;
const Vec3 kSavedPlace(2, 0, -76);
// Four units from the saved place along z, so a check of z to within 0.2 tells the two saves
// apart.
const Vec3 kLaterPlace(1, 0, -80);

/// A run saved at one place with coins in hand; then storage gives out, and the run moves on.
class StorageFaultTest : public GameTest {
protected:
    void SaveAGoodRun() {
        // Adds to the balance instead of setting it, so a caller that already added kCoins ends up
        // with 600.
        MoneyManager::AddMoney(kCoins);
        Enter();
        GoTo(kSavedPlace);
        SaveManager::Instance()->Save();
        FinishSave();
        ASSERT_TRUE(SaveManager::SaveExists());
    }

    /// The pass is spread over as many frames as the town has savers.
    void FinishSave() {
        // Gives up quietly after 200 steps of 0.05 s, 10 s in all; callers learn of an unfinished
        // save only from their own checks.
        for (int wait = 0; wait < 200 && SaveManager::Instance()->IsBusy(); ++wait) RunFor(0.05f);
    }
    static void GoTo(Vec3 place) {
        Get<CharacterLocomotion>("Human").SetPositionAndRotation(place, Quat(1, 0, 0, 0));
    }
    static Vec3 SavedPlace(Store& store) {
        // A missing position reads as z = 0, which is near neither place, so a lost save fails the
        // checks instead of slipping through.
        return store.Read(SaveManager::SaveDataFileName).values.LoadOr("humanBodyPosition", Vec3(0));
    }
    // Ownership is a key named after the weapon, kept in the same file as the coins. That is why a
    // purchase can be expected to change both or neither.
    static bool Owns(Store& store) { return store.File(Store::kDefaultFileName).Has(kRifle); }
    static int Coins(Store& store) { return store.File(Store::kDefaultFileName).LoadOr("Money", 0); }

    /// Saves at another place, then goes to the shop and buys the rifle.
    void SaveAndBuyLater() {
        GoTo(kLaterPlace);
        SaveManager::Instance()->Save();
        // The save has to finish before the menu replaces the town, so that the save and the
        // purchase happen one after the other.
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
        // Static, so the counter outlives this call and stays valid for as long as the disk made
        // with it.
        static int stepsLeft;
        // Set again for each disk made: no step is left, so the very first change is refused.
        stepsLeft = 0;
        return std::make_unique<FaultyDisk>(fault, stepsLeft);
    };
}

class StorageRefusalTest : public StorageFaultTest, public testing::WithParamInterface<FaultyDisk::Fault> {};

TEST_P(StorageRefusalTest, ThePlayerIsToldAndTheLastSaveAndTheCoinsOutliveIt) {
    SaveAGoodRun();
    // The good save was made on a working disk; only from this launch on does storage refuse.
    Launch({.disk = Refusing(GetParam())});
    ASSERT_TRUE(Scenes::LoadNow("Menu"));
    RunFor(0.5f);
    EXPECT_TRUE(Object("Storage/Storage notice/Banner").IsActive());
    Get<ProductWeapon>(kRifle).TryBuyWeapon();
    RunFor(0.3f);
    // Neither half of the purchase may stay: no rifle in the settings, and the full 300 coins
    // below.
    EXPECT_FALSE(Owns(*Provided<Store>()));
    EXPECT_EQ(MoneyManager::GetMoney(), kCoins);

    Enter();
    EXPECT_TRUE(Object("Save controls/Storage notice/Banner").IsActive());
    GoTo(kLaterPlace);
    SaveManager::Instance()->Save();
    const Text& message = Get<Text>("Save panel/Frame/Message");
    // The failure shows up some frames after Save(), so the message is polled for up to 10 s.
    for (int wait = 0; wait < 200 && message.Value() != Localisation::Translate("SaveFailed"); ++wait)
        RunFor(0.05f);
    EXPECT_EQ(message.Value(), Localisation::Translate("SaveFailed"));
    // Long enough for the panel to close by itself; a manager left busy would block later saves.
    RunFor(4);
    EXPECT_FALSE(Object("Save panel").IsActive());
    EXPECT_FALSE(SaveManager::Instance()->IsBusy());

    // A plain launch on a working disk reads the profile afresh, so these checks see the stored
    // state and not what the refused session held in memory.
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
                             // Names the two variants in the test's output, where a parameter
                             // would otherwise appear as a number.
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

/// What a stored file that cannot be read is made into.
struct Damage {
    const char* what;
    std::string file;
    void (*make)(const std::filesystem::path&);
    // The scene in which the notice is looked for first; it also decides which banner path is
    // checked.
    const char* firstScene;
    // Localisation key of the words the banner must show.
    const char* term;
};

void Rubbish(const std::filesystem::path& path) {
    std::ofstream(path) << "rubbish";
}
void Huge(const std::filesystem::path& path) {
    // resize_file works only on a file that exists, so an empty one is created first.
    std::ofstream{path};
    // 65 << 20 is 68,157,440 bytes, reached by changing the length without writing any content.
    std::filesystem::resize_file(path, 65 << 20);
}
void DeviceLink(const std::filesystem::path& path) {
    // Reading /dev/zero has no end, so code that reads the file to its end would not come back.
    std::filesystem::create_symlink("/dev/zero", path);
}

TEST_F(StorageFaultTest, WhatCouldNotBeReadIsSaidOnTheFirstScreenThatFollowsAndNeverOfferedToContinue) {
    const std::string settings(Store::kDefaultFileName), run = SaveManager::SaveDataFileName;
    const Damage cases[] = {
        {"settings cut", settings, Rubbish, "Disclaimer", "SettingsKeptAside"},
        {"a run cut", run, Rubbish, "Menu", "RunKeptAside"},
        {"a run of 65 MB", run, Huge, "Menu", "RunKeptAside"},
        {"a run that is a link to a device", run, DeviceLink, "Menu", "RunKeptAside"},
    };
    for (const Damage& damage : cases) {
        SCOPED_TRACE(damage.what);
        // SaveAGoodRun adds kCoins again, which makes the 600 checked below when only the run is
        // damaged.
        MoneyManager::AddMoney(kCoins);
        SaveAGoodRun();
        Launch();
        // The name must be free, because create_symlink fails on an existing entry.
        std::filesystem::remove(Profile() / damage.file);
        damage.make(Profile() / damage.file);
        ASSERT_TRUE(Scenes::LoadNow(damage.firstScene));
        RunFor(0.5f);
        const std::string banner =
            damage.file == run ? "Storage/Storage notice/Banner" : "Notice/Storage notice";
        EXPECT_TRUE(Object(banner).IsActive());
        EXPECT_EQ(Get<Text>(banner + "/Words").Value(), Localisation::Translate(damage.term));
        // symlink_status looks at the entry itself, so in the link case the renamed link is
        // checked and not the device it points to.
        EXPECT_TRUE(
            std::filesystem::exists(std::filesystem::symlink_status(Profile() / (damage.file + ".damaged"))));
        if (damage.file == run) {
            EXPECT_FALSE(Get<Button>("Menu/Front page/Choices/Continue").IsInteractable());
            // Coins live in the settings file, so a damaged run must not cost any.
            EXPECT_EQ(MoneyManager::GetMoney(), 2 * kCoins);
        }
        // Told for a while, on whichever screens follow, and then no more.
        ASSERT_TRUE(Scenes::LoadNow("Menu"));
        RunFor(0.5f);
        EXPECT_TRUE(Object("Storage/Storage notice/Banner").IsActive());
        // Together with the half second above, this outlasts the telling time; loading the menu
        // once more must not start it again.
        RunFor(StorageNotice::kTellingSeconds);
        EXPECT_FALSE(Object("Storage/Storage notice/Banner").IsActive());
        ASSERT_TRUE(Scenes::LoadNow("Menu"));
        RunFor(0.5f);
        EXPECT_FALSE(Object("Storage/Storage notice/Banner").IsActive());
        // Each case needs an empty profile. Otherwise the 600 coins would carry over and the next
        // case would count 1200.
        std::filesystem::remove_all(Profile());
        Launch();
    }
}

// Opening a named pipe for reading normally blocks until someone opens it for writing, so one
// careless open would hang the game here.
TEST_F(StorageFaultTest, NoPipeInAStoredFilesPlaceHoldsTheGameUpAndAFolderLeavesNewGameWorking) {
    SaveAGoodRun();
    for (const char* file : {"Settings.save", "Disclaimer.save", "SaveData.twk", "CloudCopies.save",
                             "Consent.save", "Achievements.save", "analytics.log"}) {
        // Removing a file that is not there is no error, so the list may name files this run has
        // not written; mkfifo needs the name to be free.
        std::filesystem::remove(Profile() / file);
        ASSERT_EQ(::mkfifo((Profile() / file).c_str(), 0644), 0) << file;
    }
    Launch();
    ASSERT_TRUE(Scenes::LoadNow("Disclaimer"));
    RunFor(0.5f);
    ASSERT_TRUE(Scenes::LoadNow("Initialize"));
    RunFor(2.5f);
    ASSERT_EQ(Scenes::Current(), "Menu");
    EXPECT_FALSE(Get<Button>("Menu/Front page/Choices/Continue").IsInteractable());

    // Works only if the pipe is gone from this name by now, as create_directories throws on
    // anything that is not a folder. The inner folder keeps it from being empty, so a plain remove
    // cannot clear it.
    std::filesystem::create_directories(Profile() / "SaveData.twk" / "in");
    Get<Menu>("Menu").PlayNewGame();
    for (int wait = 0; wait < 100 && Scenes::Current() != "Game"; ++wait) RunFor(0.1f);
    EXPECT_EQ(Scenes::Current(), "Game");
}

TEST_F(StorageFaultTest, ASecondGameOnOneProfileSaysSoAndStaysOutOfItsFiles) {
    SaveAGoodRun();
    // Closed before the snapshot, so that this process no longer holds the profile and the child
    // can claim it.
    Close();
    // Maps each file name to its bytes, so comparing two snapshots reveals changed, added and
    // removed files alike.
    const auto contents = [&] {
        std::map<std::string, std::string> files;
        for (const auto& entry : std::filesystem::directory_iterator(Profile())) {
            std::ifstream file(entry.path(), std::ios::binary);
            files[entry.path().filename()] = {std::istreambuf_iterator<char>(file), {}};
        }
        return files;
    };
    const auto before = contents();
    int ready[2];
    ASSERT_EQ(::pipe(ready), 0);
    const pid_t first = ::fork();
    if (first == 0) {
        // The first game holds the profile as long as it lives.
        const auto store = OpenStore(Profile());
        const bool claimed = store->Claim();
        [[maybe_unused]] const auto written = ::write(ready[1], &claimed, 1);
        // Stays alive until killed, because the claim lasts only as long as the process. _exit
        // then skips the cleanup of the test program copied by fork.
        if (claimed) ::pause();
        ::_exit(0);
    }
    const auto end = [&] {
        ::kill(first, SIGKILL);
        ::waitpid(first, nullptr, 0);
    };
    // A shared_ptr runs its deleter even for a null pointer, so the child is ended also when an
    // ASSERT below returns early.
    const std::shared_ptr<void> endAnyway(nullptr, [&](void*) { end(); });
    bool claimed = false;
    // Blocks until the child reports, so the launch below cannot get to the profile before it.
    ASSERT_EQ(::read(ready[0], &claimed, 1), 1);
    ASSERT_TRUE(claimed);

    Launch();
    ASSERT_TRUE(Scenes::LoadNow("Menu"));
    RunFor(0.5f);
    EXPECT_TRUE(Object("Storage/Storage notice/Banner").IsActive());
    // The language changes while the banner is up, so its words have to follow and not stay as
    // first written.
    for (const std::string language : {"en", "ru"}) {
        Localisation::SetLanguageCode(language);
        RunFor(0.1f);
        EXPECT_EQ(Get<Text>("Storage/Storage notice/Banner/Words").Value(),
                  Localisation::Translate("ProfileInUse"));
    }
    EXPECT_FALSE(Get<Button>("Menu/Front page/Choices/Continue").IsInteractable());
    Get<ProductWeapon>(kRifle).TryBuyWeapon();
    Enter();
    SaveManager::Instance()->Save();
    FinishSave();
    // A purchase and a save were both attempted, yet not one byte in the folder may differ.
    EXPECT_EQ(contents(), before);

    // The first game has to be gone before the next launch, which then gets the profile and finds
    // the 300 coins untouched.
    end();
    ::close(ready[0]);
    ::close(ready[1]);
    Launch();
    EXPECT_EQ(MoneyManager::GetMoney(), kCoins);
    EXPECT_TRUE(SaveManager::SaveExists());
}

TEST_F(StorageFaultTest, AKillAtAnyStepOfASaveOrAPurchaseLeavesOneWholeStateOrTheOther) {
    SaveAGoodRun();
    const std::filesystem::path good = Profile().string() + "-good";
    std::filesystem::copy(Profile(), good);
    // Each attempt goes on from here in a process of its own, and this one stays as it is.
    static int stepsLeft = 1 << 30;
    Launch({.disk = [] { return std::make_unique<FaultyDisk>(FaultyDisk::Fault::Kill, stepsLeft); }});
    Enter();
    // Grants one more disk step each round: the child dies after 0 steps, then 1, then 2, until
    // the budget covers the whole save and purchase.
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
        // Either 225 coins with the rifle or 300 without it; any other pair means a half-stored
        // purchase.
        EXPECT_EQ(Coins(*store), bought ? kCoins - kRiflePrice : kCoins);
        const float z = SavedPlace(*store).z;
        EXPECT_TRUE(std::abs(z - kSavedPlace.z) < 0.2f || std::abs(z - kLaterPlace.z) < 0.2f) << z;
        // True only if the child ended by itself, not by a signal, so nothing was left to
        // interrupt.
        if (WIFEXITED(status)) {
            // Guards against a loop that proves nothing: if the disk were hardly used, the child
            // would finish within the first few steps.
            EXPECT_GT(step, 4);
            EXPECT_TRUE(bought);
            break;
        }
        // Every round starts from the same good state. The last round breaks out before this, so
        // the launch below finds the later save.
        std::filesystem::remove_all(Profile());
        std::filesystem::copy(good, Profile());
    }
    Launch();
    Enter();
    EXPECT_THAT(Object("Human").Position().z, testing::FloatNear(kLaterPlace.z, 0.2f));
}

}  // namespace
}  // namespace hm
