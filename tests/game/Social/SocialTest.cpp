/*
 * Plays cloud saves, achievements, analytics and links through whole starts of the game, with a
 * folder on disk as the cloud and one folder per device beside it. A test usually starts a device
 * with ReachMenu, writes coins and a run with Progress, sends them with Upload, and starts a
 * device again to see in Local what the start made of them. What is written after the last Upload
 * exists on that device alone, and many tests rest on this difference. Some reach past the game
 * into the cloud folder, to plant a copy, to break it or to hold its lock.
 */
#include "game/Social/Social.h"

#include <sys/prctl.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>
#include <fstream>
#include <sstream>

#include "backends/services/FileAnalytics.h"
#include "backends/services/FolderCloud.h"
#include "backends/services/LocalGameServices.h"
#include "backends/services/LocalServices.h"
#include "game/Social/AnalyticsStatus.h"
#include "game/Social/CloudSave.h"
#include "game/Social/CrashReportTester.h"
#include "game/Social/SocialAchievements.h"
#include "game/Social/SocialLinks.h"
#include "platform/inventory/Inventory.h"
#include "platform/localisation/Localisation.h"
#include "platform/scene/Scenes.h"
#include "platform/store/Base64.h"
#include "platform/widgets/Text.h"
#include "support/FaultyDisk.h"
#include "support/ProfileTest.h"

namespace hm {
namespace {

using testing::HasSubstr;

// Each start begins in Test, whose Status text shows the progress of the sign-in, and ends in
// Menu. SaveManager exists in Game alone, so a test that saves through it loads that scene first.
// The three steps of `pro` are shared out between two devices below.
constexpr const char* kData = R"(
achievement pro: {steps: 3}
achievement postman: {}
achievement key_to_the_unknown: {}
link Steam: https://example.org/?utm_medium=
link Rate Android: https://example.org/android
link Rate iOS: https://example.org/ios
scene Test: [{name: Social, Social: {textInfo: Status}, AnalyticsInit: {}}, {name: Status, Text: {}}]
scene Menu: [{name: Links, SocialLinks: {}, CrashReportTester: {}}]
scene Game: [{name: Managers, SaveManager: {}, SocialSaveHelper: {}}]
)";

class SocialTest : public ProfileTest {
protected:
    void Launch(const std::string& device, bool offline = false) {
        RestartOn(device);
        ProvideLocalServices(folder / "cloud", offline);
        LoadScene(kData);
    }

    // The 2.5 seconds cover the whole start, the exchange with the cloud included. A failed ASSERT
    // in here leaves this helper only, and the calling test goes on.
    void ReachMenu(const std::string& device, bool offline = false) {
        Launch(device, offline);
        RunFor(2.5f);
        ASSERT_EQ(Scenes::Current(), "Menu");
    }

    /// A run of `chapter` minutes.
    static void Progress(int money, int chapter) {
        // Coins live in the settings and the run in a file of its own, so a test can lose or
        // delete one and keep the other. The play time grows with the chapter: chapter 2 gives
        // 120, chapter 3 gives 180.
        Files().Defaults().Save("Money", money);
        Files().File(SaveManager::SaveDataFileName).Update([&](KeyedValues& run) {
            run.Save("Chapter", chapter);
            run.Save(SaveManager::kPlayTimeKey, chapter * 60.0);
        });
    }

    /// The sign-in screen's last word, once the cloud has been heard from.
    std::string StatusAtStart(const std::string& device) {
        Launch(device);
        RunFor(1);
        // Read after one second, while the Test scene is still there: Menu has no Status object.
        // The remaining 1.5 seconds complete the same 2.5 that ReachMenu takes.
        std::string status = Get<Text>("Status").Value();
        RunFor(1.5f);
        EXPECT_EQ(Scenes::Current(), "Menu");
        return status;
    }

    // A true result says only that the upload was taken on, not that it arrived: it is expected
    // with a broken cloud too. The half second gives the exchange time to finish.
    void Upload() {
        EXPECT_TRUE(CloudSave::SaveToCloud());
        RunFor(0.5f);
    }

    /// The coins and the run's chapter; 0 for what is missing.
    static std::pair<int, int> Local() {
        return {Files().Defaults().LoadOr("Money", 0),
                Files().File(SaveManager::SaveDataFileName).LoadOr("Chapter", 0)};
    }

    // Builds a copy in the form that the cloud holds: encoded settings, with the run, if there is
    // one, nested in them as bytes under its own key.
    static Bytes Copy(int money, std::optional<Bytes> run = {}) {
        KeyedValues settings;
        settings.Save("Money", money);
        if (run) settings.Save("GameProgressData", *run);
        return Files().Encode(settings);
    }

    // Writes through a store of its own, past the game's services, so that a start finds exactly
    // this value.
    void PutInCloud(std::string_view key, const auto& value) {
        OpenStore(folder / "cloud")->File(FolderCloud::kFileName).Save(key, value);
    }

    /// A file in the cloud folder's place makes every exchange with it fail.
    void BreakCloud(bool broken) {
        // The order matters both ways. The folder has to move away before a file can take its
        // name, and that file has to go before the folder can come back. Calls therefore come in
        // pairs, true and then false.
        const std::filesystem::path cloud = folder / "cloud";
        if (broken) std::filesystem::rename(cloud, folder / "kept");
        broken ? static_cast<void>(std::ofstream(cloud)) : static_cast<void>(std::filesystem::remove(cloud));
        if (!broken) std::filesystem::rename(folder / "kept", cloud);
    }

    /// Another device that takes the cloud folder's lock mid-exchange and is stopped there, as by a debugger.
    class StoppedDevice {
    public:
        explicit StoppedDevice(const std::filesystem::path& cloud) {
            // The constructor returns once the child has stopped with the lock in hand, so the
            // code after it can count on the folder being held. Should the test's process die, the
            // child is killed with it and no stopped process stays behind.
            pid = ::fork();
            if (pid == 0) {
                ::prctl(PR_SET_PDEATHSIG, SIGKILL);
                const auto store = OpenStore(cloud);
                const std::unique_ptr<DiskLock> turn = store->Hold(std::chrono::seconds(10));
                // Stopped here, the child still owns the lock. When it is continued it leaves by
                // _exit, which runs no destructors, so the lock goes with the process.
                if (turn) ::raise(SIGSTOP);
                ::_exit(turn ? 0 : 1);
            }
            int status = 0;
            // WUNTRACED makes the wait return for a child that has stopped; without it the wait
            // would last until the child ended, which it does only after LetGo.
            EXPECT_EQ(::waitpid(pid, &status, WUNTRACED), pid);
            EXPECT_TRUE(WIFSTOPPED(status)) << "the device could not take the lock";
        }
        ~StoppedDevice() { LetGo(); }

        /// Goes on, and so ends and lets the folder go.
        void LetGo() {
            // Makes a second call do nothing, as when the destructor follows an explicit LetGo. It
            // also keeps kill from being given 0 or -1, which would signal whole groups of
            // processes instead of one.
            if (pid <= 0) return;
            ::kill(pid, SIGCONT);
            ::waitpid(pid, nullptr, 0);
            pid = 0;
        }

    private:
        pid_t pid = 0;
    };

    /// Plays `play` in a process of its own and fails when that has not ended within half a minute of the
    /// wall clock, a hundred times what it takes: a game held up by another process fails here instead of
    /// hanging.
    void PlayWithinABound(const std::function<void()>& play) {
        // The alarm is not handled, so after 30 seconds it ends the child by SIGALRM, and the
        // parent can tell a game held up from one that failed.
        const pid_t game = ::fork();
        if (game == 0) {
            ::alarm(30);
            play();
            // Failed expectations in the child are unknown to the parent, so they travel as the
            // exit code. The log is printed as well, since it too exists only in the child.
            if (!HasFailure()) ::_exit(0);
            for (const std::string& line : logLines) std::fprintf(stderr, "log: %s\n", line.c_str());
            // The messages of failed expectations may still be buffered, and _exit would drop
            // them.
            std::fflush(stdout);
            ::_exit(1);
        }
        int status = -1;
        ::waitpid(game, &status, 0);
        EXPECT_FALSE(WIFSIGNALED(status) && WTERMSIG(status) == SIGALRM) << "the game was held up";
        EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << status;
    }

    // The whole analytics file as text; empty when there is no such file, which is what the
    // offline test expects.
    std::string Reports() {
        std::ostringstream text;
        text << std::ifstream(Files().Folder() / FileAnalytics::kFileName).rdbuf();
        return text.str();
    }
};

TEST_F(SocialTest, ARunTravelsBetweenDevicesAndAStaleCopyLosesNothing) {
    ReachMenu("phone");
    Progress(10, 1);
    Upload();
    Progress(20, 2);
    ReachMenu("phone");
    // The cloud still has 10 coins and chapter 1 from the upload, but the phone has played on
    // since, so its start keeps 20 and 2.
    EXPECT_EQ(Local(), std::pair(20, 2));

    ReachMenu("tablet");
    EXPECT_EQ(Local(), std::pair(10, 1));
    // The nested run must end up in the run's own file and not stay behind as a setting.
    EXPECT_FALSE(Files().Defaults().Has("GameProgressData"));
    Progress(30, 3);
    ReachMenu("tablet");
    EXPECT_EQ(Local(), std::pair(30, 3));
    Files().DeleteFile(SaveManager::SaveDataFileName);
    Upload();

    // A copy without a run takes the coins along but never deletes a run of the device.
    ReachMenu("phone");
    // The 30 coins come from the tablet's last upload, which had no run in it; chapter 2 is the
    // phone's own and was never sent.
    EXPECT_EQ(Local(), std::pair(30, 2));
}

TEST_F(SocialTest, UploadsThatNeverArrivedDoNotBringTheOldCopyBack) {
    ReachMenu("phone");
    Progress(10, 1);
    Upload();
    BreakCloud(true);
    // Ten uploads are accepted and lost, so the cloud stays at 10 coins and chapter 1 while the
    // phone reaches 20 and 2.
    for (int money = 11; money <= 20; ++money) {
        Progress(money, 2);
        Upload();
    }
    BreakCloud(false);
    ReachMenu("phone");
    EXPECT_EQ(Local(), std::pair(20, 2));

    std::ofstream(folder / "phone" / Store::kDefaultFileName) << "rubbish";
    // Launch instead of ReachMenu leaves room to store a setting before any time passes: the
    // settings are then no longer empty, although the coins in them are lost.
    Launch("phone");
    Files().Defaults().Save("LanguageCode", "ru");
    RunFor(2.5f);
    EXPECT_EQ(Local(), std::pair(10, 2))
        << "with its settings lost, a device takes the coins back, and keeps its run, which is further along";
}

/// Two devices of one player: the phone saves online at chapter 1 and, unless the tablet begins anew, then
/// offline at chapter 2, while the tablet may have played further meanwhile or begun a new game; then a file
/// of the phone is lost or cut, and it starts online.
struct LostRecord {
    const char* what;
    // Cut to 100 bytes in the phone's folder; the next start must set it aside with `.damaged`
    // added to its name.
    std::string lostFile;
    // When false, the phone deletes its run before uploading, so its copy holds coins only.
    bool cloudHasRun;
    // Idle never starts the tablet, Further uploads 30 coins with chapter 3, and NewGame uploads
    // 30 coins without a run.
    enum { Idle, Further, NewGame } tablet;
    // Coins and chapter on the phone after its last start, as Local gives them.
    std::pair<int, int> expected;
    int keptChapter;  ///< Of the phone's run kept beside; 0 for none.
    const char* status;
};

TEST_F(SocialTest, ALostRecordNeverLetsTheCloudReplaceOrDeleteARunFurtherAlong) {
    const std::string settings = "Settings.save", copies = "CloudCopies.save";
    // Take the other device further along: the phone uploads 10 and 1, the tablet 30 and 3, and
    // the phone goes on offline to 20 and 2. With its settings cut, the phone takes 30 and 3, and
    // its own chapter 2 is kept beside. With the run begun anew, the outcome depends on the file:
    // lost settings give 30 coins and no run, while lost bookkeeping leaves the phone at 10 and 1.
    const LostRecord cases[] = {
        {"coins bought online, run played offline",
         settings,
         false,
         LostRecord::Idle,
         {10, 2},
         0,
         "Auth Status Load Cloud Settings"},
        {"saved online, then further offline",
         settings,
         true,
         LostRecord::Idle,
         {10, 2},
         0,
         "Auth Status Load Cloud Settings"},
        {"bookkeeping lost", copies, true, LostRecord::Idle, {20, 2}, 0, "Auth Status Sync Cloud"},
        {"the other device further along",
         settings,
         true,
         LostRecord::Further,
         {30, 3},
         2,
         "Auth Status Load Cloud Save"},
        {"the other device further along, bookkeeping lost",
         copies,
         true,
         LostRecord::Further,
         {30, 3},
         2,
         "Auth Status Load Cloud Save"},
        {"the shared run begun anew on the other device",
         settings,
         true,
         LostRecord::NewGame,
         {30, 0},
         1,
         "Auth Status Load Cloud Save"},
        {"the same, bookkeeping lost",
         copies,
         true,
         LostRecord::NewGame,
         {10, 1},
         0,
         "Auth Status Sync Cloud"},
    };
    for (const LostRecord& each : cases) {
        SCOPED_TRACE(each.what);
        Restart();
        // Devices and cloud all lie below this folder, so nothing of the previous case carries
        // over.
        for (const auto& entry : std::filesystem::directory_iterator(folder))
            std::filesystem::remove_all(entry);
        ReachMenu("phone");
        Progress(10, 1);
        if (!each.cloudHasRun) Files().DeleteFile(SaveManager::SaveDataFileName);
        Upload();
        if (each.tablet != LostRecord::Idle) {
            ReachMenu("tablet");
            Progress(30, 3);
            if (each.tablet == LostRecord::NewGame) Files().DeleteFile(SaveManager::SaveDataFileName);
            Upload();
        }
        ReachMenu("phone", true);
        // In the new-game cases the phone stays at what it uploaded, chapter 1, which is why that
        // chapter is the one kept beside.
        if (each.tablet != LostRecord::NewGame) Progress(20, 2);
        std::filesystem::resize_file(folder / "phone" / each.lostFile, 100);

        const std::string status = StatusAtStart("phone");
        EXPECT_EQ(status, Localisation::Translate(each.status));
        EXPECT_EQ(Local(), each.expected);
        // Where nothing was replaced the chapter reads as 0, so this also checks that no run was
        // set aside needlessly.
        const Store::Reading kept = Files().Read(SaveManager::SaveDataFileName + ".replaced");
        EXPECT_EQ(kept.values.LoadOr("Chapter", 0), each.keptChapter);
        EXPECT_TRUE(std::filesystem::exists(folder / "phone" / (each.lostFile + ".damaged")));
    }
}

TEST_F(SocialTest, ADamagedCopyChangesNothing) {
    ReachMenu("phone");
    Progress(10, 1);
    Bytes cut = Copy(99);
    cut.pop_back();
    // A copy short of its last byte, a whole copy whose nested run is cut, and an empty one. The
    // second has readable coins, yet 99 must not appear: a copy is taken entirely or not at all.
    for (const Bytes& damaged : {cut, Copy(99, cut), Bytes()}) {
        PutInCloud(CloudSave::SaveKey, damaged);
        ReachMenu("phone");
        EXPECT_EQ(Local(), std::pair(10, 1));
        EXPECT_FALSE(CloudSave::LoadFromByteArray(damaged));
    }
}

TEST_F(SocialTest, ADeviceThatHasNotSynchronisedNeitherUploadsNorRestoresLater) {
    ReachMenu("phone");
    Progress(10, 1);
    Upload();
    BreakCloud(true);
    // The tablet starts while the cloud is broken, so it reaches the menu without having
    // synchronised.
    ReachMenu("tablet");
    BreakCloud(false);
    Progress(1, 0);
    Scenes::LoadNow("Game");
    // A lost connection and a new sign-in in the middle of play must not swap the run under the
    // player. The cloud's 10 coins and chapter 1 arrive at the next start, when the cloud can be
    // read.
    Provided<GameServices>()->onAuthStatusChange.Raise({.error = "connection lost"});
    Provided<GameServices>()->SignIn();
    RunFor(3);
    EXPECT_EQ(Scenes::Current(), "Game");
    EXPECT_EQ(Local(), std::pair(1, 0));
    EXPECT_FALSE(CloudSave::SaveToCloud());
    ReachMenu("tablet");
    EXPECT_EQ(Local(), std::pair(10, 1));
}

TEST_F(SocialTest, ADeviceThatCouldNotStoreTheCloudsCopyNeverUploadsItsOwnOverIt) {
    ReachMenu("phone");
    Progress(10, 1);
    Upload();

    // The tablet's storage takes nothing while it starts, so the newer copy cannot replace its files.
    int changesLeft = 0;
    Restart();
    // The steps of Launch, spelt out so that the failing store is in place before the services and
    // the scene. The disk follows `changesLeft`, so raising it later brings the storage back.
    Provide(std::make_unique<Store>(folder / "tablet",
                                    std::make_unique<FaultyDisk>(FaultyDisk::Fault::Full, changesLeft),
                                    std::make_unique<JsonStoreFormat>()));
    ProvideLocalServices(folder / "cloud", false);
    LoadScene(kData);
    RunFor(2.5f);
    ASSERT_EQ(Scenes::Current(), "Menu");
    // Confirms the premise: had the tablet managed to store the cloud's copy, the rest would prove
    // nothing.
    ASSERT_NE(Local(), std::pair(10, 1));

    // Once storage works again, its stale run goes on, through a save, the uploads of play and a manual one.
    changesLeft = std::numeric_limits<int>::max();
    Progress(1, 0);
    Scenes::LoadNow("Game");
    RunFor(100);
    SaveManager::Instance()->Save();
    RunFor(3);
    EXPECT_FALSE(CloudSave::SaveToCloud());
    RunFor(1);

    // The laptop has nothing of its own, so it shows what the cloud holds: still the phone's copy,
    // and not the tablet's 1 coin.
    ReachMenu("laptop");
    EXPECT_EQ(Local(), std::pair(10, 1));
}

TEST_F(SocialTest, ADeviceStoppedMidExchangeHoldsNoOtherUpAndItsTurnComesOnceItGoesOn) {
    // Reads the coins straight from the cloud folder, also while another device holds its lock; 0
    // when there is no copy or it cannot be decoded.
    const auto cloud = [&] {
        const KeyedValues copy = OpenStore(folder / "cloud")->Read(FolderCloud::kFileName).values;
        const auto settings = Files().Decode(copy.LoadOr(CloudSave::SaveKey, Bytes()));
        return settings ? settings->LoadOr("Money", 0) : 0;
    };
    PlayWithinABound([&] {
        frameSeconds = 0.1f;
        ReachMenu("phone");
        Progress(10, 1);
        Upload();
        // Opened on the phone alone, so finding it on the laptop at the end shows that the
        // achievements were merged.
        SocialAchievements::OpenAchievement("postman");
        Scenes::LoadNow("Game");
        RunFor(3);
        Progress(20, 2);
        {
            StoppedDevice tablet(folder / "cloud");
            SaveManager::Instance()->Save();
            RunFor(5);
            EXPECT_EQ(Logged("the exchange is put off"), 1);
            EXPECT_EQ(cloud(), 10);
        }
        // The stopped device has ended with its scope, so the folder is free again during these 90
        // seconds.
        RunFor(90);
        EXPECT_EQ(cloud(), 20) << "the periodic upload sends what was put off";
        Restart();

        // A device started meanwhile goes on to the menu as with no cloud, and keeps what it has.
        {
            StoppedDevice tablet(folder / "cloud");
            Launch("laptop");
            RunFor(4);
            EXPECT_EQ(Scenes::Current(), "Menu");
            EXPECT_EQ(Local(), std::pair(0, 0));
            EXPECT_EQ(Logged("the exchange is put off"), 2);
            EXPECT_EQ(Logged("the achievements are merged with it later"), 1);
            // Restarted while the lock is still held, so the merge cannot happen in this game and
            // is left to the next start.
            Restart();
            EXPECT_EQ(Logged("the achievements are merged at the next start"), 1);
        }
        ReachMenu("laptop");
        EXPECT_EQ(Local().first, 20);
        EXPECT_TRUE(Files().FileExists(SaveManager::SaveDataFileName)) << "the run saved in the game";
        EXPECT_EQ(Files().File(LocalGameServices::kFileName).LoadOr("postman", 0.0), 100);
    });
}

TEST_F(SocialTest, TheOlderBackupMigratesOnce) {
    // The older backup is JSON with the encoded copy in it as Base64. It brings 77 coins once; the
    // second start must leave the 5 saved since.
    PutInCloud(Social::kOldBackupKey, fmt::format(R"({{"Hollow_Mere_2_Save": "{}"}})", ToBase64(Copy(77))));
    ReachMenu("phone");
    EXPECT_EQ(Local().first, 77);
    Progress(5, 1);
    ReachMenu("phone");
    EXPECT_EQ(Local().first, 5);

    // A list instead of an object, an unclosed object, a number where text belongs, and text that
    // is not Base64.
    for (const char* misshapen :
         {"[1]", "{", R"({"Hollow_Mere_2_Save": 4})", R"({"Hollow_Mere_2_Save": "?"})"}) {
        Restart();
        // Makes the migration due again; otherwise the misshapen backup would be passed over
        // unread.
        PutInCloud("IS_MIGRATED", 0);
        PutInCloud(Social::kOldBackupKey, misshapen);
        ReachMenu("phone");
        EXPECT_EQ(Local().first, 5) << misshapen;
    }
}

TEST_F(SocialTest, PlayUploadsAtIntervalsAndWhenTheGameEnds) {
    frameSeconds = 0.1f;
    const auto cloud = [&] { return OpenStore(folder / "cloud")->Read(FolderCloud::kFileName).values; };
    ReachMenu("phone");
    Files().Defaults().Save("Money", 1);
    Scenes::LoadNow("Game");
    RunFor(60);
    SaveManager::Instance()->Save();
    RunFor(3);
    const KeyedValues afterSave = cloud();
    EXPECT_TRUE(afterSave.Has(CloudSave::SaveKey));
    Files().Defaults().Save("Money", 2);
    // The cloud is unchanged 83 seconds after the save and changed by 98, so the periodic upload
    // falls between the two, and changed coins alone do not bring it forward.
    RunFor(80);
    EXPECT_EQ(cloud(), afterSave);
    RunFor(15);
    EXPECT_NE(cloud(), afterSave);

    Files().Defaults().Save("Money", 3);
    // No time passes after the third change, so the 3 coins can reach the tablet only by the
    // upload made as the phone's game ends.
    ReachMenu("tablet");
    EXPECT_EQ(Local().first, 3);
}

TEST_F(SocialTest, AchievementStepsAddUpAcrossStartsAndDevices) {
    const auto stored = [](const char* id) {
        return Files().File(LocalGameServices::kFileName).LoadOr(id, 0.0);
    };
    Launch("phone");
    // Asked for before the sign-in has run its course, so nothing is stored. The step after it
    // stores nothing either, as `postman` has no steps.
    SocialAchievements::OpenAchievement("postman");
    RunFor(2.5f);
    SocialAchievements::OpenAchievementProgressSteps("postman", 1);
    EXPECT_EQ(stored("postman"), 0);
    SocialAchievements::OpenAchievement("postman");
    SocialAchievements::OpenAchievementProgressSteps("pro", 1);

    ReachMenu("tablet");
    EXPECT_EQ(stored("postman"), 100);
    // One step from the phone and two from here make the three of `pro`, hence 100.
    for (int kill = 0; kill < 2; ++kill) SocialAchievements::OpenAchievementProgressSteps("pro", 1);
    EXPECT_EQ(stored("pro"), 100);
}

TEST_F(SocialTest, TheUnknownKeyIsReportedOnceWhenItIsFirstCarried) {
    ReachMenu("phone");
    AddData(R"(
        category Key: {}
        item Unknown Key: {category: Key}
        item Church Key: {category: Key}
        scene Keys: [{name: Player, Inventory: {}, KeyUnknownAchievement: {keyUnknown: Unknown Key}}])");
    ASSERT_TRUE(Scenes::LoadNow("Keys"));
    // Lets the submission finish before counting. The log may already hold such lines, so the
    // counts are compared with the one taken before any key is picked up.
    const auto reports = [this] {
        RunFor(0.5f);
        return Logged("Request to submit progress finished successfully.");
    };
    const int before = reports();
    auto& bag = Get<Inventory>("Player");
    bag.Add(FindAsset<ItemDefinition>("Church Key"));
    EXPECT_EQ(reports(), before);
    bag.Add(FindAsset<ItemDefinition>("Unknown Key"));
    EXPECT_EQ(reports(), before + 1);
    bag.Add(FindAsset<ItemDefinition>("Unknown Key"));
    EXPECT_EQ(reports(), before + 1);
    EXPECT_EQ(Files().File(LocalGameServices::kFileName).LoadOr("key_to_the_unknown", 0.0), 100);
}

TEST_F(SocialTest, LinksOpenOfflineTooButAreReportedOnlyThroughAnOpenGate) {
    ReachMenu("phone", true);
    // The link in the data ends in an empty parameter, which is filled with the name of the
    // current scene, here Menu.
    Get<SocialLinks>("Links").OpenURL_Steam();
    EXPECT_EQ(Logged("Opening https://example.org/?utm_medium=Menu"), 1);
    EXPECT_EQ(Reports(), "");

    ReachMenu("phone");
    Get<SocialLinks>("Links").OpenURL_Steam();
    // The scene is the parameter's name and the link's label its value.
    EXPECT_EQ(Reports(), R"({"event":"open_url","parameters":{"Menu":"Steam"}})"
                         "\n");
    // A store's page is the one of the device's own store, and is reported by its plain label.
    Get<SocialLinks>("Links").OpenURL_Rate();
    EXPECT_EQ(Logged("Opening https://example.org/android"), 1);
    EXPECT_THAT(Reports(), HasSubstr(R"({"event":"open_url","parameters":{"Menu":"Rate"}})"));
    AddData("link Evil: file:///etc/passwd");
    EXPECT_THAT(DataProblems(), testing::ElementsAre(HasSubstr("http or https")));
}

TEST_F(SocialTest, ACrashIsReported) {
    ReachMenu("phone");
    // With noexcept the escaping exception ends the process, instead of being caught by the death
    // test as a mere throw. The death happens in a child process, so the report has to be on disk
    // for the parent to read it.
    const auto crash = []() noexcept { Get<CrashReportTester>("Links").Crash(); };
    EXPECT_DEATH(crash(), "");
    EXPECT_THAT(Reports(), HasSubstr(R"("crash":"test exception please ignore")"));
}

}  // namespace
}  // namespace hm
