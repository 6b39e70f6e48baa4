/*
 * Makes many holes in a copy of the shipped data, empty lists or missing references, and requires
 * the game either to name the place of each or to play on without it. The edits are gathered first
 * and written into a fresh copy, and the game is launched on it. Each refusal is parsed for files
 * and lines, the edits found there are dropped, and the launch is repeated. The edits that remain
 * must then survive the menu, play, a pause and a save.
 */
#include <fstream>
#include <regex>
#include <set>
#include <sstream>

#include "app/Folders.h"
#include "game/Save/SaveManager.h"
#include "game/ui/Pause.h"
#include "platform/scene/Scenes.h"
#include "support/GameTest.h"

namespace hm {
namespace {

namespace fs = std::filesystem;

/// One line of a data file, changed.
struct Edit {
    fs::path file;  ///< Within the data folder.
    int line;       ///< From 1.
    std::string before, after;
};

/// References that the scene and its templates set, each taken away.
struct TakenReference {
    // Within the data folder, as in Edit.
    const char* file;
    const char* before;
    const char* after;
};

// Only the first line that holds the text is changed, so each text must be distinct enough within
// its file; the leading spaces of one entry are part of the match.
const TakenReference kReferences[] = {
    {"scenes/game/managers.yaml", "m_SaveButton: Save button", "m_SaveButton: ~"},
    {"scenes/game/managers.yaml", "m_SaveLoadPanel: Save panel", "m_SaveLoadPanel: ~"},
    {"scenes/game/managers.yaml", "m_TextSaveLoadPanel: Save panel/Message", "m_TextSaveLoadPanel: ~"},
    {"scenes/game/managers.yaml", "TAudioComponentTemplate: Pooled sound", "TAudioComponentTemplate: ~"},
    {"scenes/game/player.yaml", "CameraController: {character: Human,", "CameraController: {character: ~,"},
    {"scenes/game/player.yaml", "inventoryBridge: Human, addWeapons", "inventoryBridge: ~, addWeapons"},
    {"scenes/game/player.yaml", "      inventoryBridge: Human", "      inventoryBridge: ~"},
    {"scenes/game/player.yaml", "displayPanelManager: Inventory screens", "displayPanelManager: ~"},
    {"scenes/game/hud.yaml", "imageCrosshair: Crosshair", "imageCrosshair: ~"},
    {"scenes/game/hud.yaml", "textCenter: Prompt", "textCenter: ~"},
    {"scenes/game/pause.yaml", "pauseGameObject: Pause menu", "pauseGameObject: ~"},
    {"scenes/game/pause.yaml", "sliderSensitivity: Sensitivity", "sliderSensitivity: ~"},
    {"templates/world/campfire.yaml", "canvasProgressBar: Hold bar", "canvasProgressBar: ~"},
    {"templates/world/campfire.yaml", "campfireItemDefinition: Campfire Kit", "campfireItemDefinition: ~"},
    {"templates/world/campfire.yaml", "branchItemDefinition: Branch", "branchItemDefinition: ~"},
    {"items/supplies.yaml", "DropPrefab: Campfire", "DropPrefab: ~"},
};

std::vector<std::string> LinesOf(const fs::path& file) {
    std::ifstream in(file);
    std::vector<std::string> lines;
    for (std::string line; std::getline(in, line);) lines.push_back(line);
    return lines;
}

/// Every list of names in the game scene and the templates, emptied: `key: [A, B]` becomes `key: []`.
std::vector<Edit> EmptiedLists(const fs::path& data) {
    // Matches lists on one line that begin with a letter and have no brackets inside: `tags: [A,
    // B]` is emptied, while `[1, 2]` and nested lists stay as they are.
    static const std::regex kList(R"((\w+): \[[A-Za-z][^\[\]]*\])");
    std::vector<Edit> edits;
    for (const char* folder : {"scenes/game", "templates"}) {
        for (const auto& entry : fs::recursive_directory_iterator(data / folder)) {
            if (entry.path().extension() != ".yaml") continue;
            const std::vector<std::string> lines = LinesOf(entry.path());
            for (size_t i = 0; i < lines.size(); ++i) {
                // Replaces every such list on the line, so a line with two of them still gives a
                // single edit.
                const std::string emptied = std::regex_replace(lines[i], kList, "$1: []");
                if (emptied != lines[i])
                    edits.push_back({fs::relative(entry.path(), data), int(i) + 1, lines[i], emptied});
            }
        }
    }
    return edits;
}

std::vector<Edit> TakenReferences(const fs::path& data) {
    std::vector<Edit> edits;
    for (const auto& [file, before, after] : kReferences) {
        const std::vector<std::string> lines = LinesOf(data / file);
        const auto line = std::ranges::find_if(lines, [taken = before](const std::string& text) {
            return text.find(taken) != std::string::npos;
        });
        // A reference that has been renamed in the data stops the test here, instead of quietly no
        // longer being tested.
        if (line == lines.end()) throw std::runtime_error(std::string("no line holds ") + before);
        std::string changed = *line;
        changed.replace(changed.find(before), std::string_view(before).size(), after);
        edits.push_back({file, int(line - lines.begin()) + 1, *line, changed});
    }
    return edits;
}

/// A copy of the data with the edits made.
void Copy(const fs::path& data, const fs::path& copy, const std::vector<Edit>& edits) {
    // Starting from the shipped data each time means that an edit dropped after a refusal leaves
    // no trace in the next attempt.
    fs::remove_all(copy);
    fs::copy(data, copy, fs::copy_options::recursive);
    std::map<fs::path, std::vector<std::string>> changed;
    for (const Edit& edit : edits) {
        auto [file, fresh] = changed.try_emplace(edit.file);
        // The file is read at its first edit only, so that later edits add to the earlier ones.
        if (fresh) file->second = LinesOf(copy / edit.file);
        // An edit carries the whole line, so of two edits to one line the later would stand. Line
        // numbers start at 1, the index at 0.
        file->second[edit.line - 1] = edit.after;
    }
    for (const auto& [file, lines] : changed) {
        std::ofstream out(copy / file);
        for (const std::string& line : lines) out << line << '\n';
    }
}

// True empties the lists, false takes the references away.
class HollowDataTest : public GameTest, public testing::WithParamInterface<bool> {};

// A mistake that the check reports takes its edit out, and the rest are tried again, until the game starts.
TEST_P(HollowDataTest, EachHoleIsReportedWithItsPlaceOrTheGamePlaysOnWithoutIt) {
    const fs::path data = InstallFolder() / "data";
    const fs::path copy = Profile().parent_path() / "data";
    std::vector<Edit> edits = GetParam() ? EmptiedLists(data) : TakenReferences(data);
    // Guards against a search that finds next to nothing, with which the game would start and the
    // test pass without testing much.
    ASSERT_GT(edits.size(), GetParam() ? 30u : 10u);
    for (int attempt = 0;; ++attempt) {
        // Every refusal must remove at least one edit, so the loop ends in any case; this bounds
        // how long that may take.
        ASSERT_LT(attempt, 20);
        Copy(data, copy, edits);
        try {
            Launch({.data = copy});
        } catch (const std::runtime_error& error) {
            // Each line names the file and the line of the mistake. Its edit, where the line is one, is taken
            // out; where the mistake shows elsewhere in the file, so are the file's edits.
            const std::regex place("^" + fs::weakly_canonical(copy).string() + R"(/(.+?):(\d+): .+)");
            std::istringstream report(error.what());
            std::set<std::pair<fs::path, int>> lines;
            for (std::string line; std::getline(report, line);) {
                std::smatch found;
                if (!std::regex_match(line, found, place)) {
                    ADD_FAILURE() << "names no place: " << line;
                    continue;
                }
                lines.emplace(found[1].str(), std::stoi(found[2].str()));
            }
            const size_t before = edits.size();
            std::erase_if(edits, [&](const Edit& edit) { return lines.contains({edit.file, edit.line}); });
            // No edit lies on a reported line, so the mistake shows elsewhere in the file than
            // where it was made.
            if (edits.size() == before) {
                std::erase_if(edits, [&](const Edit& edit) {
                    return std::ranges::any_of(lines, [&](const auto& at) { return at.first == edit.file; });
                });
            }
            // A refusal that no edit accounts for, neither by line nor by file, would repeat for
            // ever, so it fails with the report.
            ASSERT_LT(edits.size(), before) << error.what();
            continue;
        }
        break;
    }
    // A successful launch is not enough: a hole may matter only when its object is used, so the
    // game is entered, paused and saved too.
    ASSERT_TRUE(Scenes::LoadNow("Menu"));
    RunFor(1);
    Enter();
    RunFor(3);
    // Either object may be absent because of the edits, which is allowed; what is there must work.
    if (Pause* pause = Use<World>().FindObject("Pause")->Get<Pause>()) {
        pause->PauseEnable();
        RunFor(0.5f);
        pause->PauseDisable();
    }
    if (SaveManager* manager = SaveManager::Instance()) manager->Save();
    RunFor(4);
    // Still being in the game shows that no step above threw the player out of it.
    EXPECT_EQ(Scenes::Current(), "Game");
}

INSTANTIATE_TEST_SUITE_P(Data, HollowDataTest, testing::Bool(),
                         [](const auto& info) { return info.param ? "EmptiedLists" : "TakenReferences"; });

}  // namespace
}  // namespace hm
