#include <fstream>

#include "app/Folders.h"
#include "support/GameTest.h"

namespace hm {
namespace {

namespace fs = std::filesystem;

/// A line of a data file that holds `before`, which is replaced by `after`; or, with no `before`, a new file.
struct Change {
    const char* file;
    const char* before;
    const char* after;
};

/// One mistake made in a copy of the shipped data, and what the report must say of it.
struct Mistake {
    const char* name;
    std::vector<Change> changes;
    const char* file;     ///< The file that the report names
    int changeAtFault;    ///< and the line of this change in it,
    const char* field;    ///< then the field
    const char* problem;  ///< and what is wrong.
};

/// Nine values, then six levels of nine aliases each of the level below: 300 bytes that stand for half a
/// million values, as a few more levels would stand for billions.
std::string AliasesOfAliases() {
    std::string text = "terms Bomb:\n  a0: &a0 [x, x, x, x, x, x, x, x, x]\n";
    for (int level = 1; level <= 6; ++level) {
        std::string aliases;
        for (int i = 0; i < 9; ++i) aliases += fmt::format("{}*a{}", i ? ", " : "", level - 1);
        text += fmt::format("  a{0}: &a{0} [{1}]\n", level, aliases);
    }
    return text;
}

const Mistake kMistakes[] = {
    {"AliasesOfAliases", {{"bomb.yaml", nullptr, nullptr}}, "bomb.yaml", 0, "terms Bomb.a5[0]", "aliases"},
    {"SceneThatTheGameLoadsRemoved",
     {{"scenes/initialize/initialize.yaml", "scene Initialize:", "scene Initialise:"}},
     "",
     -1,
     "scene Initialize",
     "loads it by name"},
    {"UnknownButton",
     {{"input/bindings.yaml", "    Save: [F5]", "    Sav: [F5]"}},
     "input/bindings.yaml",
     0,
     "Desktop.buttons.Sav",
     "no control reads"},
    {"InvalidUtf8",
     {{"texts/menu.yaml", "MenuContinue: {en: Continue,", "MenuContinue: {en: Contin\xff\xfe, "}},
     "texts/menu.yaml",
     0,
     "terms Menu.MenuContinue.en",
     "not valid UTF-8"},
    {"UnclosedBracket",
     {{"texts/menu.yaml", "MenuContinue: {en: Continue, ru: Продолжить}",
       "MenuContinue: {en: Continue, ru: Продолжить"}},
     "texts/menu.yaml",
     0,
     "terms Menu.MenuContinue",
     "'{' is not closed"},
    {"UnclosedPlaceholder",
     {{"texts/map.yaml", "every snowman for {0} seconds", "every snowman for {0 seconds"}},
     "texts/map.yaml",
     0,
     "Map.Visible Snowmen.en",
     "opens no placeholder"},
    // The text runs on into the next line, which then seems to lack its translation.
    {"UnclosedQuote",
     {{"texts/ending.yaml", "Finally something I understand.\"", "Finally something I understand."},
      {"texts/ending.yaml", "    ru: \"Значит,", "    ru: Значит,"}},
     "texts/ending.yaml",
     0,
     "en",
     "the quote \" opened here is not closed"},
};

std::vector<std::string> LinesOf(const fs::path& file) {
    std::ifstream in(file);
    std::vector<std::string> lines;
    for (std::string line; std::getline(in, line);) lines.push_back(line);
    return lines;
}

/// Makes the changes in a copy of `data`; gives the line of each, from 1.
std::vector<int> Make(const fs::path& data, const fs::path& copy, const std::vector<Change>& changes) {
    fs::remove_all(copy);
    fs::copy(data, copy, fs::copy_options::recursive);
    std::vector<int> lines;
    for (const Change& change : changes) {
        if (!change.before) {
            std::ofstream(copy / change.file) << AliasesOfAliases();
            lines.push_back(7);  // The level at which the aliases pass the bound: 9^5 values.
            continue;
        }
        std::vector<std::string> text = LinesOf(copy / change.file);
        const auto line = std::ranges::find_if(
            text, [&](const std::string& each) { return each.find(change.before) != std::string::npos; });
        if (line == text.end()) throw std::runtime_error(std::string("no line holds ") + change.before);
        line->replace(line->find(change.before), std::string_view(change.before).size(), change.after);
        lines.push_back(int(line - text.begin()) + 1);
        std::ofstream out(copy / change.file);
        for (const std::string& each : text) out << each << '\n';
    }
    return lines;
}

class DataMistakesTest : public GameTest, public testing::WithParamInterface<Mistake> {};

TEST_P(DataMistakesTest, EachIsNamedWithItsFileLineAndFieldBeforeTheGameStarts) {
    const Mistake& mistake = GetParam();
    const fs::path copy = Profile().parent_path() / "data";
    const std::vector<int> lines = Make(InstallFolder() / "data", copy, mistake.changes);
    std::string report;
    try {
        Launch({.data = copy});
    } catch (const std::runtime_error& error) {
        report = error.what();
    }
    const fs::path folder = fs::weakly_canonical(copy);
    const std::string place =
        mistake.changeAtFault < 0
            ? folder.string() + ":0: "
            : fmt::format("{}:{}: ", (folder / mistake.file).string(), lines[mistake.changeAtFault]);
    const std::string named = place + (*mistake.field ? std::string(mistake.field) + ": " : "");
    EXPECT_THAT(report, testing::HasSubstr(named));
    EXPECT_THAT(report, testing::HasSubstr(mistake.problem));
}

INSTANTIATE_TEST_SUITE_P(Data, DataMistakesTest, testing::ValuesIn(kMistakes),
                         [](const auto& info) { return info.param.name; });

}  // namespace
}  // namespace hm
