/*
 * Exercises the store on real temporary folders: what values survive a round trip, which files are
 * refused, and what remains on disk after damage, locks, rival processes and failing I/O. A
 * restart is played by opening another store on the same folder, so that a check sees what reached
 * the disk and not what the first store remembers. Tests of pending replacements write the staged
 * files and the journal by hand, just as an interrupted process would leave them. Where a process
 * has to die or compete, the test forks a real one.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>

#include "backends/json/JsonStore.h"
#include "backends/posix/PosixDisk.h"
#include "platform/store/Base64.h"
#include "support/FaultyDisk.h"
#include "support/TemporaryFolder.h"

namespace hm {
namespace {

enum class Coat { Plain, White };

struct Entry {
    std::string title;
    Vec3 position{0};
    Coat coat = Coat::Plain;
    std::vector<std::vector<std::uint32_t>> stacks;

    // One list of fields serves both directions: self is deduced, so it can bind to a const entry
    // for saving and to a mutable one for loading.
    static void StoredFields(auto& self, auto&& field) {
        field("title", self.title);
        field("position", self.position);
        field("coat", self.coat);
        field("stacks", self.stacks);
    }
    bool operator==(const Entry&) const = default;
};

KeyedValues Holding(int money) {
    KeyedValues values;
    values.Save("Money", money);
    return values;
}

// A missing file and a missing key both read as 0, so the tests below can tell a deleted file from
// one that holds 1.
int MoneyIn(Store& store, std::string_view name) {
    return store.File(name).LoadOr("Money", 0);
}

std::string AsText(const Bytes& bytes) {
    return {bytes.begin(), bytes.end()};
}

TEST(Store, EveryTypeComesBackAfterARestart) {
    const TemporaryFolder folder;
    // Chosen to strain the text form: quotes, a line break, letters beyond ASCII, a tiny float, a
    // number above the signed 32-bit range, an empty inner list and an entry left at its defaults.
    const std::vector<Entry> entries{{"Ритуал \"1\"\n", {1.1f, -2, 3e-9f}, Coat::White, {{4000000000u}, {}}},
                                     {}};
    const Quat rotation = FromEuler({10, 20, 30});
    const Bytes bytes{0, 255, 10, 34};
    // This store is a temporary that ends with the statement, so the one opened below has to read
    // everything from disk.
    ASSERT_TRUE(OpenStore(folder.Path() / "new")->Defaults().Update([&](KeyedValues& values) {
        values.Save("entries", entries);
        values.Save("rotation", rotation);
        values.Save("bytes", bytes);
        values.Save("whole float", 2.0f);
        values.Save("literal", "Hard");
        // A lone 0xff byte is not valid UTF-8. It is not read back below; the point is that it
        // must not make the whole update fail.
        values.Save("broken text", "\xff");
        values.Save("not a number", std::nanf(""));
    }));

    const auto store = OpenStore(folder.Path() / "new");
    StoredFile& file = store->Defaults();
    EXPECT_EQ(file.LoadOr("entries", std::vector<Entry>()), entries);
    EXPECT_EQ(file.LoadOr("rotation", kNoRotation), rotation);
    EXPECT_EQ(file.LoadOr("bytes", Bytes()), bytes);
    EXPECT_EQ(file.LoadOr("whole float", 0.0f), 2.0f);
    EXPECT_EQ(file.LoadOr("literal", std::string()), "Hard");
    // A value that is not a number still lets the file be saved, and then reads as missing, which
    // gives the fallback.
    EXPECT_EQ(file.LoadOr("not a number", 7.0f), 7.0f);
}

TEST(Store, AValueOfTheWrongTypeReadsAsMissing) {
    KeyedValues values;
    values.Save("text", "12");
    values.Save("huge", std::int64_t{1} << 40);
    values.Save("mixed", StoredList{ToStored(1), ToStored("two")});
    values.Save("no rotation", Quat(0, 0, 0, 0));
    values.Save("far away", Vec3(0, 0, 1e12f));
    values.Save("entry", StoredValue(StoredRecord{{"title", ToStored(5)}, {"coat", ToStored(1)}}));

    // Text is not converted, even where it spells a number. Likewise 2^40 does not fit an int and
    // gives the fallback instead of a cut-off value.
    EXPECT_EQ(values.LoadOr("text", 3), 3);
    EXPECT_EQ(values.LoadOr("huge", 3), 3);
    // A list is taken whole or not at all: one element of the wrong type rejects the good one
    // beside it.
    EXPECT_EQ(values.LoadOr("mixed", std::vector{3}), std::vector{3});
    // Four zeros have no direction to normalise, so they cannot stand for a rotation.
    EXPECT_EQ(values.LoadOr("no rotation", kNoRotation), kNoRotation);
    EXPECT_EQ(values.LoadOr("far away", Vec3(1)), Vec3(1));
    // A record, unlike a list, is read field by field. The title holds a number and keeps the
    // fallback "kept", the absent position stays as it was, and the coat is taken from its number,
    // 1 for White.
    EXPECT_EQ(values.LoadOr("entry", Entry{"kept"}), (Entry{"kept", Vec3(0), Coat::White}));
}

TEST(Store, DifferencesNameThePlaceInsideARecord) {
    KeyedValues before, after;
    before.Save("list", std::vector<Entry>{{"a", {1, 2, 3}}});
    after.Save("list", std::vector<Entry>{{"a", {1.001f, 5, 3}}, {}});
    before.Save("gone", true);
    std::vector<std::string> paths;
    for (const ValueDifference& difference : Differences(before, after, 0.01))
        paths.push_back(difference.path);
    // The x values differ by 0.001, within the tolerance of 0.01, and are not reported; 2 against
    // 5 is. A key or element found on one side only is named as a whole.
    EXPECT_THAT(paths, testing::ElementsAre("gone", "list[0].position[1]", "list[1]"));
}

TEST(Store, Base64FollowsTheStandard) {
    for (const auto& [plain, coded] :
         {std::pair{"", ""}, {"f", "Zg=="}, {"fo", "Zm8="}, {"foo?>", "Zm9vPz4="}}) {
        const std::string text = plain;
        EXPECT_EQ(ToBase64(Bytes(text.begin(), text.end())), coded);
        EXPECT_EQ(FromBase64(coded), Bytes(text.begin(), text.end()));
    }
    // In turn: a length that is no multiple of four, too much padding, a letter after the padding,
    // and a byte outside the alphabet.
    for (const char* broken : {"Zg=", "Z===", "Zg=a", "Z\xffg="}) EXPECT_FALSE(FromBase64(broken)) << broken;
}

TEST(Store, NoTruncatedFlippedOrDeepFileIsAccepted) {
    const JsonStoreFormat format;
    const Bytes sound = format.Encode(Holding(120));
    std::string problem;
    ASSERT_TRUE(format.Decode(sound, problem));
    // Every shorter prefix is tried, the empty one included.
    for (std::size_t size = 0; size < sound.size(); ++size) {
        EXPECT_FALSE(format.Decode(std::span(sound).first(size), problem)) << size;
    }
    for (std::size_t bit = 0; bit < sound.size() * 8; ++bit) {
        Bytes flipped = sound;
        // The remainder binds tighter than the shift: bit 10 is bit 2 of byte 1.
        flipped[bit / 8] ^= 1 << bit % 8;
        EXPECT_FALSE(format.Decode(flipped, problem)) << bit;
    }
    // Half a million nested lists would exhaust the stack of a parser that calls itself once per
    // level. The other bodies are a list where a record is needed, a number too large for a
    // double, and an object that is never closed.
    const std::string deep = "{\"a\":" + std::string(500000, '[') + std::string(500000, ']') + "}";
    for (const std::string& body :
         {deep, std::string("[1]"), std::string("{\"a\":1e999}"), std::string("{")}) {
        EXPECT_FALSE(format.Decode(JsonStoreFormat::Seal(body), problem));
    }
}

TEST(Store, ADamagedFileIsSetAsideAndNeverOverwritten) {
    const TemporaryFolder folder;
    // The second round damages the same name again, so the copy set aside must take a new name,
    // run.damaged2, and leave the first one untouched.
    for (const char* damage : {"first", "second"}) {
        folder.Write("run", damage);
        const auto store = OpenStore(folder.Path());
        EXPECT_EQ(store->Read("run").outcome, Store::Outcome::Damaged);
        EXPECT_FALSE(store->FileExists("run"));
        // Once the damaged file is out of the way, its name can be used again at once.
        EXPECT_TRUE(store->File("run").Save("Money", 1));
    }
    EXPECT_EQ(folder.Read("run.damaged"), "first");
    EXPECT_EQ(folder.Read("run.damaged2"), "second");
}

/// Things that can stand where a stored file should, none of which the store wrote.
const std::pair<const char*, void (*)(const std::filesystem::path&)> kStrangers[] = {
    {"a folder", [](const std::filesystem::path& path) { std::filesystem::create_directories(path / "in"); }},
    {"a named pipe", [](const std::filesystem::path& path) { ASSERT_EQ(::mkfifo(path.c_str(), 0644), 0); }},
    {"a link to a device",
     [](const std::filesystem::path& path) { std::filesystem::create_symlink("/dev/zero", path); }},
    {"a file of 65 MB",
     [](const std::filesystem::path& path) {
         // Creates an empty file and then stretches it to 65 << 20 bytes, without having to write
         // that much.
         std::ofstream{path};
         std::filesystem::resize_file(path, 65 << 20);
     }},
};

bool IsThere(const std::filesystem::path& path) {
    // The status is that of the link itself. Following it would answer for the target, and a link
    // to a device would look like the device.
    return std::filesystem::exists(std::filesystem::symlink_status(path));
}

// Each stranger is met in each way in a folder of its own, because the first meeting already moves
// it. Simply opening and reading would not do: a named pipe without a writer blocks the open, and
// /dev/zero never ends.
TEST(Store, WhatIsNotASaneFileIsSetAsideHoweverItIsMetAndFreesItsName) {
    const std::pair<const char*, std::function<void(Store&)>> meetings[] = {
        {"read", [](Store& store) { EXPECT_EQ(store.Read("run").outcome, Store::Outcome::Damaged); }},
        {"asked after", [](Store& store) { EXPECT_FALSE(store.FileExists("run")); }},
        {"deleted", [](Store& store) { EXPECT_TRUE(store.DeleteFile("run")); }},
        {"written", [](Store& store) { EXPECT_TRUE(store.Write("run", Holding(5))); }},
    };
    for (const auto& [stranger, make] : kStrangers) {
        for (const auto& [meeting, meet] : meetings) {
            SCOPED_TRACE(fmt::format("{}, {}", stranger, meeting));
            const TemporaryFolder folder;
            make(folder.Path() / "run");
            const auto store = OpenStore(folder.Path());
            meet(*store);
            EXPECT_TRUE(IsThere(folder.Path() / "run.damaged"));
            // The list gives the name the file had, not the one it was moved to.
            EXPECT_THAT(store->KeptAside(), testing::ElementsAre("run"));
            EXPECT_TRUE(store->File("run").Save("Money", 7));
            EXPECT_EQ(MoneyIn(*OpenStore(folder.Path()), "run"), 7);
        }
    }
}

TEST(Store, WhatIsNotASaneFileInTheLocksPlaceIsSetAsideAndTheFolderStillClaimed) {
    for (const auto& [stranger, make] : kStrangers) {
        SCOPED_TRACE(stranger);
        const TemporaryFolder folder;
        make(folder.Path() / "Folder.lock");
        const auto first = OpenStore(folder.Path());
        EXPECT_TRUE(first->Claim());
        // The claim excludes another store even within the same process, so setting the stranger
        // aside must have left a lock that really works.
        EXPECT_FALSE(OpenStore(folder.Path())->Claim());
        EXPECT_TRUE(first->File("run").Save("Money", 7));
    }
}

TEST(Store, AFolderInAFilesPlaceStopsNeitherAReplacementNorTheFilesAfterIt) {
    for (const bool leftByAnEarlierGame : {false, true}) {
        SCOPED_TRACE(leftByAnEarlierGame ? "a journal left by an earlier game" : "a replacement now");
        const TemporaryFolder folder;
        if (leftByAnEarlierGame) {
            KeyedValues journal;
            // In the journal, true means that the staged file is to take the place of the named
            // one, and false, used further down, that the named file is to be deleted.
            journal.Save("a", true);
            folder.Write("a.staged", AsText(JsonStoreFormat().Encode(Holding(2))));
            folder.Write("Replacement.journal", AsText(JsonStoreFormat().Encode(journal)));
        }
        // The folder is not empty, so it can be neither replaced by a rename nor removed by a
        // plain delete; it has to be moved aside with what it holds.
        std::filesystem::create_directories(folder.Path() / "a" / "in");
        const auto store = OpenStore(folder.Path());
        if (!leftByAnEarlierGame) {
            const Store::Replacement replacements[] = {{"a", Holding(2)}, {"b", Holding(3)}};
            EXPECT_TRUE(store->Replace(replacements));
        }
        // An unrelated file must still be stored after the obstacle, and must be there for the
        // next store as well.
        EXPECT_TRUE(store->File("Disclaimer").Save("Money", 4));
        const auto later = OpenStore(folder.Path());
        EXPECT_EQ(MoneyIn(*later, "a"), 2);
        EXPECT_EQ(MoneyIn(*later, "Disclaimer"), 4);
        EXPECT_TRUE(std::filesystem::is_directory(folder.Path() / "a.damaged" / "in"));
        EXPECT_FALSE(IsThere(folder.Path() / "Replacement.journal"));
    }
}

/// The real disk, on which the file "stuck" cannot be moved, as a mount point cannot.
class StuckDisk final : public PosixDisk {
public:
    std::error_code Rename(const Path& from, const Path& to) override {
        // Only moves away from "stuck" are refused here. Moving "stuck.staged" onto it reaches the
        // real disk, where the folder in its place prevents it.
        if (from.filename() == "stuck") return std::make_error_code(std::errc::device_or_resource_busy);
        return PosixDisk::Rename(from, to);
    }
};

TEST(Store, WhatCanNeitherBeReadNorMovedIsLeftAloneAndTheOtherFilesGoOn) {
    const TemporaryFolder folder;
    std::filesystem::create_directories(folder.Path() / "stuck" / "in");
    KeyedValues journal;
    journal.Save("stuck", true);
    journal.Save("b", true);
    for (const char* name : {"stuck.staged", "b.staged"})
        folder.Write(name, AsText(JsonStoreFormat().Encode(Holding(2))));
    folder.Write("Replacement.journal", AsText(JsonStoreFormat().Encode(journal)));

    // Built by hand instead of through OpenStore, so that the sabotaged disk can be passed in.
    Store store(folder.Path(), std::make_unique<StuckDisk>(), std::make_unique<JsonStoreFormat>());
    EXPECT_FALSE(store.FileExists("stuck"));
    // The outcome is Failed and not Damaged, since nothing could be set aside; saving under that
    // name fails too, and the folder keeps its contents.
    EXPECT_EQ(store.Read("stuck").outcome, Store::Outcome::Failed);
    EXPECT_EQ(MoneyIn(store, "b"), 2);
    EXPECT_TRUE(store.File("c").Save("Money", 3));
    EXPECT_FALSE(store.File("stuck").Save("Money", 4));
    EXPECT_TRUE(std::filesystem::is_directory(folder.Path() / "stuck" / "in"));
    EXPECT_FALSE(IsThere(folder.Path() / "Replacement.journal"));
    // Just stuck, b and c remain: the journal is finished even though one of its entries could not
    // be carried out, and no staged file is left behind.
    EXPECT_THAT(std::vector(std::filesystem::directory_iterator(folder.Path()), {}), testing::SizeIs(3));
}

TEST(Store, AClaimedFolderKeepsASecondGameOutUntilTheFirstEndsHoweverItEnds) {
    const TemporaryFolder folder;
    folder.Write("a", AsText(JsonStoreFormat().Encode(Holding(1))));
    folder.Write("a.new", "half a write of a game that died");
    // The pipe makes the parent wait until the child has tried its claim. Without it the second
    // store could come first and win.
    int ready[2];
    ASSERT_EQ(::pipe(ready), 0);
    const pid_t first = ::fork();
    if (first == 0) {
        const auto store = OpenStore(folder.Path());
        const char claimed = store->Claim() ? 'y' : 'n';
        [[maybe_unused]] const auto written = ::write(ready[1], &claimed, 1);
        ::pause();
        ::_exit(0);
    }
    char claimed = 0;
    ASSERT_EQ(::read(ready[0], &claimed, 1), 1);
    EXPECT_EQ(claimed, 'y');
    // Claiming the folder clears away half-written files of earlier processes.
    EXPECT_FALSE(IsThere(folder.Path() / "a.new"));

    const auto second = OpenStore(folder.Path());
    EXPECT_FALSE(second->Claim());
    EXPECT_TRUE(second->IsLockedOut());
    EXPECT_TRUE(second->IsFailing());
    EXPECT_FALSE(second->FileExists("a"));
    // A store that is locked out reports Failed instead of Missing, so a caller can tell that the
    // file may well exist.
    EXPECT_EQ(second->Read("a").outcome, Store::Outcome::Failed);
    EXPECT_FALSE(second->File("a").Save("Money", 9));
    EXPECT_FALSE(second->DeleteFile("a"));
    // A store that has not tried to claim can still read, which shows that neither the save nor
    // the deletion above touched the file.
    EXPECT_EQ(MoneyIn(*OpenStore(folder.Path()), "a"), 1);

    ::kill(first, SIGKILL);
    ::waitpid(first, nullptr, 0);
    // SIGKILL leaves the first process no chance to clean up, so the claim has to lapse with the
    // process itself. Waiting for the child first makes sure that it is gone.
    EXPECT_TRUE(OpenStore(folder.Path())->Claim());
    ::close(ready[0]);
    ::close(ready[1]);
}

TEST(Store, TwoProcessesChangingOneFileInTurnsLoseNoChangeAndTearNothing) {
    constexpr int kRounds = 300;
    const TemporaryFolder folder;
    std::vector<pid_t> writers;
    for (int writer = 0; writer < 2; ++writer) {
        // The parent notes the child and goes on to start the next. The child runs the rounds
        // below and leaves through _exit, which runs no destructors, so its copy of the temporary
        // folder object is not destroyed.
        if (const pid_t child = ::fork(); child != 0) {
            writers.push_back(child);
            continue;
        }
        const auto store = OpenStore(folder.Path());
        for (int round = 0; round < kRounds; ++round) {
            // The turn covers the read as well as the write. Without it both processes could read
            // 5 and both write 6, and one change would be lost. It is given back at the end of
            // each round.
            const std::unique_ptr<DiskLock> turn = store->Hold(std::chrono::seconds(10));
            Store::Reading reading = store->Read("Cloud.save");
            // Missing is not an error here: whoever comes first finds no file and counts from 0.
            if (!turn || reading.outcome == Store::Outcome::Damaged ||
                reading.outcome == Store::Outcome::Failed)
                ::_exit(1);
            reading.values.Save("Money", reading.values.LoadOr("Money", 0) + 1);
            if (!store->Write("Cloud.save", reading.values)) ::_exit(2);
        }
        ::_exit(0);
    }
    for (const pid_t writer : writers) {
        int status = -1;
        ::waitpid(writer, &status, 0);
        // Exit code 1 stands for a turn not obtained or an unreadable file, 2 for a failed write.
        EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << status;
    }
    EXPECT_EQ(MoneyIn(*OpenStore(folder.Path()), "Cloud.save"), 2 * kRounds);
    EXPECT_THAT(std::vector(std::filesystem::directory_iterator(folder.Path()), {}),
                testing::SizeIs(2));  // the file and the lock
}

TEST(Store, APeekSeesThroughAPendingReplacementAndChangesNothing) {
    const TemporaryFolder folder;
    const auto encoded = [](const KeyedValues& values) { return AsText(JsonStoreFormat().Encode(values)); };
    // A replacement of "a" and a deletion of "b" that a process committed and did not finish.
    for (const char* name : {"a", "b"}) folder.Write(name, encoded(Holding(1)));
    folder.Write("a.staged", encoded(Holding(2)));
    KeyedValues journal;
    journal.Save("a", true);
    journal.Save("b", false);
    folder.Write("Replacement.journal", encoded(journal));
    folder.Write("c", "damaged");

    const auto store = OpenStore(folder.Path());
    // The journal counts as carried out although the disk still holds the old state: "a" is read
    // from its staged file, and "b" is missing while its file is still there.
    EXPECT_EQ(store->Peek("a").values.LoadOr("Money", 0), 2);
    EXPECT_EQ(store->Peek("b").outcome, Store::Outcome::Missing);
    EXPECT_EQ(store->Peek("c").outcome, Store::Outcome::Damaged);
    EXPECT_EQ(store->Peek("d").outcome, Store::Outcome::Missing);
    for (const char* name : {"a", "a.staged", "b", "Replacement.journal", "c"})
        EXPECT_TRUE(std::filesystem::exists(folder.Path() / name)) << name;
    // Neither was the replacement finished nor the damaged file set aside, as a read would have
    // done.
    EXPECT_EQ(folder.Read("a"), encoded(Holding(1)));
    EXPECT_FALSE(std::filesystem::exists(folder.Path() / "c.damaged"));

    // What the peek saw is what a read then finds.
    EXPECT_EQ(MoneyIn(*store, "a"), 2);
    EXPECT_FALSE(store->FileExists("b"));
}

/// Runs a change of one file and a replacement of three with each I/O step sabotaged in turn.
class StoreUnderFaults : public testing::TestWithParam<FaultyDisk::Fault> {
protected:
    /// `check` gets a restarted store and what `change` reported, or nothing when the process was killed.
    void AtEveryStep(const std::function<bool(Store&)>& change,
                     const std::function<void(Store&, std::optional<bool>)>& check) {
        // Each round starts from a fresh folder and lets the fault strike one I/O step later,
        // until a round gets through without meeting it.
        for (int step = 0;; ++step) {
            SCOPED_TRACE(step);
            const TemporaryFolder folder;
            for (const char* name : {"a", "b"})
                folder.Write(name, AsText(JsonStoreFormat().Encode(Holding(1))));
            // Shared with the disk, which counts it down; below zero means that the fault has
            // struck. It is declared before the store so that it outlives it.
            int stepsLeft = step;
            Store store(folder.Path(), std::make_unique<FaultyDisk>(GetParam(), stepsLeft),
                        std::make_unique<JsonStoreFormat>());
            std::optional<bool> reported;
            if (GetParam() != FaultyDisk::Fault::Kill) {
                reported = change(store);
            } else if (const pid_t child = ::fork(); child == 0) {
                ::_exit(change(store));
            } else {
                int status = 0;
                ::waitpid(child, &status, 0);
                // The child exits with the result of the change as its code, so a code other than
                // 0 means success was reported.
                if (WIFEXITED(status)) reported = WEXITSTATUS(status) != 0;
                // After the fork the child counts down its own copy, which the parent cannot see,
                // so its death by a signal is recorded here. Nothing is reported in that case.
                if (WIFSIGNALED(status)) stepsLeft = -1;
            }
            // Looks at the folder through a new store on an ordinary disk, as the next start of
            // the game would.
            check(*OpenStore(folder.Path()), reported);
            if (stepsLeft >= 0) {
                // A change that got through in fewer steps would mean that the faults hardly
                // touched any I/O. The undisturbed round must also report success.
                EXPECT_GT(step, 4);
                EXPECT_EQ(reported, true);
                return;
            }
        }
    }
};

TEST_P(StoreUnderFaults, SeveralKeysAreStoredTogetherOrNotAtAll) {
    AtEveryStep(
        [](Store& store) {
            const bool stored = store.File("a").Update([](KeyedValues& values) {
                values.Save("Money", values.LoadOr("Money", 0) + 1);
                values.Save("Owned", true);
            });
            // The store that met the fault must itself agree with what it reported: after a failed
            // update it may not go on showing the new keys from memory.
            EXPECT_EQ(store.File("a").Has("Owned"), stored);
            return stored;
        },
        [](Store& store, std::optional<bool> reported) {
            const bool isNew = store.File("a").Has("Owned");
            // Owned tells which state was reached, and Money has to belong to the same one: 2 with
            // it, 1 without.
            EXPECT_EQ(MoneyIn(store, "a"), isNew ? 2 : 1);
            // For a killed process nothing was reported, so either state passes as long as it is
            // whole; otherwise the report must match the disk.
            EXPECT_EQ(reported.value_or(isNew), isNew);
        });
}

TEST_P(StoreUnderFaults, SeveralFilesAreReplacedTogetherOrNotAtAll) {
    AtEveryStep(
        [](Store& store) {
            // An entry without values deletes its file, so this covers a change, a deletion and a
            // new file in one replacement.
            const Store::Replacement replacements[] = {{"a", Holding(2)}, {"b"}, {"c", Holding(3)}};
            return store.Replace(replacements);
        },
        [](Store& store, std::optional<bool> reported) {
            const bool isNew = MoneyIn(store, "a") == 2;
            const std::vector money{MoneyIn(store, "a"), MoneyIn(store, "b"), MoneyIn(store, "c")};
            // The file "a" decides which state to expect, and the others must follow: 2, 0, 3 when
            // all is done, or 1, 1, 0 when nothing is. Any mixture fails.
            EXPECT_EQ(money, (isNew ? std::vector{2, 0, 3} : std::vector{1, 1, 0}));
            EXPECT_EQ(reported.value_or(isNew), isNew);
        });
}

INSTANTIATE_TEST_SUITE_P(Store, StoreUnderFaults,
                         testing::Values(FaultyDisk::Fault::FailOnce, FaultyDisk::Fault::FailForGood,
                                         FaultyDisk::Fault::Kill));

}  // namespace
}  // namespace hm
