#include <gmock/gmock.h>
#include <gtest/gtest.h>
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

int MoneyIn(Store& store, std::string_view name) {
    return store.File(name).LoadOr("Money", 0);
}

std::string AsText(const Bytes& bytes) {
    return {bytes.begin(), bytes.end()};
}

TEST(Store, EveryTypeComesBackAfterARestart) {
    const TemporaryFolder folder;
    const std::vector<Entry> entries{{"Ритуал \"1\"\n", {1.1f, -2, 3e-9f}, Coat::White, {{4000000000u}, {}}},
                                     {}};
    const Quat rotation = FromEuler({10, 20, 30});
    const Bytes bytes{0, 255, 10, 34};
    ASSERT_TRUE(OpenStore(folder.Path() / "new")->Defaults().Update([&](KeyedValues& values) {
        values.Save("entries", entries);
        values.Save("rotation", rotation);
        values.Save("bytes", bytes);
        values.Save("whole float", 2.0f);
        values.Save("literal", "Hard");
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

    EXPECT_EQ(values.LoadOr("text", 3), 3);
    EXPECT_EQ(values.LoadOr("huge", 3), 3);
    EXPECT_EQ(values.LoadOr("mixed", std::vector{3}), std::vector{3});
    EXPECT_EQ(values.LoadOr("no rotation", kNoRotation), kNoRotation);
    EXPECT_EQ(values.LoadOr("far away", Vec3(1)), Vec3(1));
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
    EXPECT_THAT(paths, testing::ElementsAre("gone", "list[0].position[1]", "list[1]"));
}

TEST(Store, Base64FollowsTheStandard) {
    for (const auto& [plain, coded] :
         {std::pair{"", ""}, {"f", "Zg=="}, {"fo", "Zm8="}, {"foo?>", "Zm9vPz4="}}) {
        const std::string text = plain;
        EXPECT_EQ(ToBase64(Bytes(text.begin(), text.end())), coded);
        EXPECT_EQ(FromBase64(coded), Bytes(text.begin(), text.end()));
    }
    for (const char* broken : {"Zg=", "Z===", "Zg=a", "Z\xffg="}) EXPECT_FALSE(FromBase64(broken)) << broken;
}

TEST(Store, NoTruncatedFlippedOrDeepFileIsAccepted) {
    const JsonStoreFormat format;
    const Bytes sound = format.Encode(Holding(120));
    std::string problem;
    ASSERT_TRUE(format.Decode(sound, problem));
    for (std::size_t size = 0; size < sound.size(); ++size) {
        EXPECT_FALSE(format.Decode(std::span(sound).first(size), problem)) << size;
    }
    for (std::size_t bit = 0; bit < sound.size() * 8; ++bit) {
        Bytes flipped = sound;
        flipped[bit / 8] ^= 1 << bit % 8;
        EXPECT_FALSE(format.Decode(flipped, problem)) << bit;
    }
    const std::string deep = "{\"a\":" + std::string(500000, '[') + std::string(500000, ']') + "}";
    for (const std::string& body :
         {deep, std::string("[1]"), std::string("{\"a\":1e999}"), std::string("{")}) {
        EXPECT_FALSE(format.Decode(JsonStoreFormat::Seal(body), problem));
    }
}

TEST(Store, ADamagedFileIsSetAsideAndNeverOverwritten) {
    const TemporaryFolder folder;
    for (const char* damage : {"first", "second"}) {
        folder.Write("run", damage);
        const auto store = OpenStore(folder.Path());
        EXPECT_EQ(store->Read("run").outcome, Store::Outcome::Damaged);
        EXPECT_FALSE(store->FileExists("run"));
        EXPECT_TRUE(store->File("run").Save("Money", 1));
    }
    EXPECT_EQ(folder.Read("run.damaged"), "first");
    EXPECT_EQ(folder.Read("run.damaged2"), "second");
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
    EXPECT_EQ(store->Peek("a").values.LoadOr("Money", 0), 2);
    EXPECT_EQ(store->Peek("b").outcome, Store::Outcome::Missing);
    EXPECT_EQ(store->Peek("c").outcome, Store::Outcome::Damaged);
    EXPECT_EQ(store->Peek("d").outcome, Store::Outcome::Missing);
    for (const char* name : {"a", "a.staged", "b", "Replacement.journal", "c"})
        EXPECT_TRUE(std::filesystem::exists(folder.Path() / name)) << name;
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
        for (int step = 0;; ++step) {
            SCOPED_TRACE(step);
            const TemporaryFolder folder;
            for (const char* name : {"a", "b"})
                folder.Write(name, AsText(JsonStoreFormat().Encode(Holding(1))));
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
                if (WIFEXITED(status)) reported = WEXITSTATUS(status) != 0;
                if (WIFSIGNALED(status)) stepsLeft = -1;
            }
            check(*OpenStore(folder.Path()), reported);
            if (stepsLeft >= 0) {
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
            EXPECT_EQ(store.File("a").Has("Owned"), stored);
            return stored;
        },
        [](Store& store, std::optional<bool> reported) {
            const bool isNew = store.File("a").Has("Owned");
            EXPECT_EQ(MoneyIn(store, "a"), isNew ? 2 : 1);
            EXPECT_EQ(reported.value_or(isNew), isNew);
        });
}

TEST_P(StoreUnderFaults, SeveralFilesAreReplacedTogetherOrNotAtAll) {
    AtEveryStep(
        [](Store& store) {
            const Store::Replacement replacements[] = {{"a", Holding(2)}, {"b"}, {"c", Holding(3)}};
            return store.Replace(replacements);
        },
        [](Store& store, std::optional<bool> reported) {
            const bool isNew = MoneyIn(store, "a") == 2;
            const std::vector money{MoneyIn(store, "a"), MoneyIn(store, "b"), MoneyIn(store, "c")};
            EXPECT_EQ(money, (isNew ? std::vector{2, 0, 3} : std::vector{1, 1, 0}));
            EXPECT_EQ(reported.value_or(isNew), isNew);
        });
}

INSTANTIATE_TEST_SUITE_P(Store, StoreUnderFaults,
                         testing::Values(FaultyDisk::Fault::FailOnce, FaultyDisk::Fault::FailForGood,
                                         FaultyDisk::Fault::Kill));

}  // namespace
}  // namespace hm
