/*
 * Saves and loads small scenes whose savers and scripts write their names into a shared trace, so
 * that the order and timing of a pass can be checked along with the values. A pass is spread over
 * several frames with time held, and a test must let it finish before reading the file or the
 * trace. Later tests cover requests made at the wrong moment, a disk that refuses to write and a
 * file that cannot be read.
 */
#include <fstream>

#include "game/Save/OnceEvent.h"
#include "game/Save/PrefabSaver.h"
#include "platform/core/Time.h"
#include "platform/scene/Pool.h"
#include "platform/scene/Scenes.h"
#include "platform/scene/Type.h"
#include "platform/widgets/Button.h"
#include "platform/widgets/Text.h"
#include "support/FaultyDisk.h"
#include "support/ProfileTest.h"

namespace hm {
namespace {

using testing::ElementsAre;

// Savers and restored scripts append to this one list, so their relative order can be compared.
struct PassTrace {
    std::vector<std::string> steps;
};

void Note(std::string step) {
    Use<PassTrace>().steps.push_back(std::move(step));
}

// A saver that records when it is visited and can disturb the pass from within: its events may
// switch objects on or off, and it may go on saving for some frames after OnSave has returned.
class TracedSaver final : public BaseSaver {
public:
    static void Describe(Type<TracedSaver>& type) {
        type.Base<BaseSaver>()
            .Field("list", &TracedSaver::list)
            .Field("lateFrames", &TracedSaver::lateFrames);
        OnceEvent::AddFields(type, "onVisit", "onVisitOnce", &TracedSaver::onVisit);
        type.Field("onLoaded", &TracedSaver::onLoaded);
    }

    // The key and frame are noted before onVisit fires, so the visit is on record before the event
    // can switch this saver or another one off.
    void OnSave(const std::string& fileName, const SaveSettings& settings) override {
        Note(uniqueKey);
        frame = Time::Frame();
        onVisit.Fire();
        BaseSaver::OnSave(fileName, settings);
        if (lateFrames > 0) Start(SaveLate(settings));
    }
    // onLoaded fires after the base has loaded, so its listeners act on a saver that already has
    // its value.
    void OnLoad(const std::string& fileName, const SaveSettings& settings) override {
        Note(uniqueKey);
        BaseSaver::OnLoad(fileName, settings);
        onLoaded.Fire();
    }

    int value = 0;
    std::int64_t frame = 0;

private:
    SaveList List() const override { return list; }
    // The stored key is the saver's unique key followed by this name, such as doorValue for door.
    void ListSaved(const SavedValues& values) override { values.Keep("Value", value); }

    // Takes the settings by value, because the reference that OnSave received may be gone once the
    // routine resumes in a later frame.
    Routine SaveLate(SaveSettings settings) {
        // Held until the routine ends, which keeps the file waiting for the late value.
        const auto open = settings.KeepOpen();
        for (int i = 0; i < lateFrames; ++i) co_await NextFrame();
        // Stores whether time was still held at this point, so a true value in the file proves
        // both the hold and the wait.
        settings.Save("Late", Time::IsHeld());
    }

    // A saver that names no list goes into General, as lamp does.
    SaveList list = SaveList::General;
    int lateFrames = 0;
    OnceEvent onVisit;
    SceneEvent onLoaded;
};
HM_COMPONENT(TracedSaver);

// A script saved along with a spawned object. It notes its wood in FinishRestore, after Restore
// has set it, so the trace shows the restored number.
class TracedScript final : public Component, public SavedScript {
public:
    int wood = 0;

private:
    StoredValue Record() const override { return ToStored(wood); }
    void Restore(const StoredValue& record) override { FromStored(record, wood); }
    void FinishRestore() override { Note(fmt::format("fire {}", wood)); }
};
HM_COMPONENT(TracedScript);

class SaveManagerTest : public ProfileTest {
protected:
    // The objects are appended to the scene Test, so they must be list items indented by two
    // spaces. Panel serves as both the panel and its text.
    static std::string Town(const std::string& objects) {
        return R"(
language en: English
terms Test: {SaveData: {en: Saving}, LoadData: {en: Loading}, SaveFailed: {en: Not saved}, LoadFailed: {en: Unreadable}}
template Log: {PrefabSaver: {prefabID: log}}
template Fire: {PrefabSaver: {prefabID: fire, onlyID: true}, TracedScript: {}}
scene Menu: [{name: Title}]
scene Test:
  - {name: Panel, active: false, Text: {}}
  - {name: Button, Button: {}}
  - {name: Manager, SaveManager: {m_SaveLoadPanel: Panel, m_TextSaveLoadPanel: Panel, m_SaveButton: Button, m_AllPrefabs: [Fire, Log]}}
)" + objects;
    }

    // Saver("lamp") gives an object named lamp whose TracedSaver has the key lamp. The doubled
    // braces are literal ones for the formatter.
    static std::string Saver(const std::string& key, const std::string& fields = "") {
        return fmt::format("  - {{name: {0}, TracedSaver: {{uniqueKey: {0}, {1}}}}}\n", key, fields);
    }

    // Also usable while a pass is running: it then waits for that pass instead of starting
    // another.
    void Save() {
        SaveManager::Instance()->Save();
        FinishPass();
    }

    static KeyedValues Stored() { return Files().Read(SaveManager::SaveDataFileName).values; }
    static std::vector<std::string>& Trace() { return Use<PassTrace>().steps; }
};

TEST_F(SaveManagerTest, ARunComesBackInTheFixedOrder) {
    // The savers are declared out of order on purpose. Loading goes through First, Doors, General
    // and Characters, then the spawned objects' scripts, and Ends last.
    const std::string town =
        Town(Saver("end", "list: Ends") + Saver("body", "list: Characters") + Saver("lamp") +
             Saver("door", "list: Doors") + Saver("loadout", "list: First") + R"(
  - {name: Taken, PrefabSaver: {uniqueKey: taken, startObjectInScene: true}}
  - {name: Hidden, PrefabSaver: {uniqueKey: hidden, startObjectInScene: true}}
  - {name: Left, PrefabSaver: {uniqueKey: left, startObjectInScene: true}}
)");
    LoadScene(town);
    Get<TracedSaver>("door").value = 7;
    Get<TracedSaver>("lamp").value = 8;
    // A disabled saver is passed over when saving, so its 8 is not stored and lamp comes back with
    // 0.
    Get<TracedSaver>("lamp").SetEnabled(false);
    Destroy(Object("Taken"));
    Object("Hidden").SetActive(false);
    SceneObject& moved = *Pool::Take(Template::Find("Log"));
    SceneObject& returned = *Pool::Take(Template::Find("Log"));
    // Of the three logs only moved comes back: returned has gone to the pool, and this one is
    // marked as belonging to a generator.
    Pool::Take(Template::Find("Log"))->Get<PrefabSaver>()->SetFromGeneratorSaver(nullptr);
    SceneObject& fire = *Pool::Take(Template::Find("Fire"));
    SaveManager::Instance()->AddPrefab(fire, {{fire.Get<TracedScript>(), fire}});
    Step(2);
    moved.SetPosition({1, 2, 3});
    Pool::Return(returned);
    // Set after AddPrefab, so the record must read the script at the time of saving to give "fire
    // 4".
    fire.Get<TracedScript>()->wood = 4;

    SaveAndContinue(town);
    EXPECT_THAT(Trace(), ElementsAre("loadout", "door", "lamp", "body", "fire 4", "end"));
    EXPECT_EQ(Get<TracedSaver>("door").value, 7);
    EXPECT_EQ(Get<TracedSaver>("lamp").value, 0);
    EXPECT_FALSE(Object("Taken").IsActive());
    EXPECT_FALSE(Object("Hidden").IsActive());
    EXPECT_FALSE(Object("Panel").IsActive());
    EXPECT_FALSE(Time::IsHeld());

    // A second round shows that loaded objects are recorded again and not doubled.
    SaveAndContinue(town);
    EXPECT_EQ(FindAll<PrefabSaver>().size(), 2u) << "the object that was left, and one log";
    EXPECT_EQ(Object("Log").Position(), Vec3(1, 2, 3));
}

TEST_F(SaveManagerTest, SaversAreSpreadOverFramesAndMayComeAndGoMeanwhile) {
    // s0 switches itself off and on during its own visit and must not be visited twice. s1
    // switches itself off and wakes Late, which joins the end of the same pass.
    std::string savers = Saver("s0", "onVisit: [[s0, SetActive, false], [s0, SetActive, true]]") +
                         Saver("s1", "onVisit: [[s1, SetActive, false], [Late, SetActive, true]]");
    for (int i = 2; i < 12; ++i) savers += Saver(fmt::format("s{}", i));
    LoadScene(Town(savers + "  - {name: Late, active: false, TracedSaver: {uniqueKey: late}}"));
    Save();
    EXPECT_THAT(Trace(), ElementsAre("s0", "s1", "s2", "s3", "s4", "s5", "s6", "s7", "s8", "s9", "s10", "s11",
                                     "late"));
    const auto frameOf = [](const char* name) {
        return Get<TracedSaver>(name).frame - Get<TracedSaver>("s0").frame;
    };
    // s0 is alone in the first frame, the ten savers s1 to s10 share the next, and s11 falls into
    // the one after.
    EXPECT_THAT((std::array{frameOf("s1"), frameOf("s10"), frameOf("s11")}), ElementsAre(1, 1, 2));
}

// A saver of an earlier list whose object a later saver switches on during the load is still loaded.
TEST_F(SaveManagerTest, ASaverSwitchedOnByALaterOneDuringTheLoadIsLoaded) {
    // Doors come before General, so door is still inactive when its list is reached; lamp then
    // wakes it and the pass has to go back for it.
    const std::string town =
        Town(Saver("lamp", "onLoaded: [[door, SetActive, true]]") +
             "  - {name: door, active: false, TracedSaver: {uniqueKey: door, list: Doors}}\n");
    LoadScene(town);
    // Switched on before the save so that its 7 gets into the file.
    Object("door").SetActive(true);
    Get<TracedSaver>("door").value = 7;
    SaveAndContinue(town);
    EXPECT_THAT(Trace(), ElementsAre("lamp", "door"));
    EXPECT_EQ(Get<TracedSaver>("door").value, 7);
}

TEST_F(SaveManagerTest, TheFileWaitsForASlowSaverWithTimeHeldAndLeavesOtherHoldsAlone) {
    frameSeconds = 0.25f;
    LoadScene(Town(Saver("spawner", "lateFrames: 40")));
    SaveManager::Instance()->Save();
    EXPECT_TRUE(Time::IsHeld());
    Step(5);
    // Only five of the 40 late frames have passed, so this request meets a running pass and must
    // not start a second one.
    Save();
    EXPECT_EQ(Logged("Start Save"), 1);
    EXPECT_TRUE(Stored().LoadOr("Late", false));

    const Lifetime pauseMenu;
    // A hold with another owner must survive the end of the save, which releases only its own.
    Time::Hold(pauseMenu);
    Save();
    EXPECT_TRUE(Time::IsHeld());
}

TEST_F(SaveManagerTest, NothingIsSavedBeforeTheLoadOrWhileForbidden) {
    const std::string town = Town(Saver("door"));
    LoadScene(town);
    Get<TracedSaver>("door").value = 7;
    Save();
    RestartOn();
    LoadScene(town);
    EXPECT_EQ(Get<Text>("Panel").Value(), "Loading");
    // The load is still under way, so saving now would replace the stored 7 with the 0 of a fresh
    // door.
    Save();

    const Lifetime deadBody;
    SaveManager::SetStateSaveButton(true);
    SaveManager::SetStateSaveButton(false);
    EXPECT_TRUE(Get<Button>("Button").IsInteractable());
    SaveManager::Instance()->ForbidSaving(deadBody);
    EXPECT_FALSE(Get<Button>("Button").IsInteractable());
    Save();
    // The single entry is from the first run; neither later request started a pass.
    EXPECT_EQ(Logged("Start Save"), 1);
    EXPECT_EQ(Stored().LoadOr("doorValue", 0), 7);
}

TEST_F(SaveManagerTest, AFailedWriteKeepsTheOldFileAndSaysSo) {
    LoadScene(Town(Saver("door")));
    Save();
    int finished = 0;
    const Lifetime listener;
    SaveManager::Instance()->onSaveEnd.Subscribe(listener, [&] { ++finished; });
    // From here on the disk is full.
    static int stepsLeft;
    // Assigned here because a static keeps its value between runs of the test in one process;
    // being static, it also stays valid for as long as the disk is in use.
    stepsLeft = 0;
    Provide(std::make_unique<Store>(folder / "profile",
                                    std::make_unique<FaultyDisk>(FaultyDisk::Fault::Full, stepsLeft),
                                    std::make_unique<JsonStoreFormat>()));
    Get<TracedSaver>("door").value = 7;
    Save();
    EXPECT_EQ(Get<Text>("Panel").Value(), "Not saved");
    // 0 is the value from the good save, while the default of -1 would mean that the key was lost.
    EXPECT_EQ(Stored().LoadOr("doorValue", -1), 0);
    // The listener was added after the good save, so a count of zero means that a failed save does
    // not announce its end.
    EXPECT_EQ(finished, 0);
    EXPECT_EQ(Logged("End Save"), 1);
    EXPECT_FALSE(Time::IsHeld());
}

TEST_F(SaveManagerTest, AnUnreadableSaveIsReportedAndLeadsBackToTheMenu) {
    // Nothing has been saved yet, so the folder has to be made by hand before the file can be put
    // there.
    std::filesystem::create_directory(folder / "profile");
    std::ofstream(folder / "profile" / SaveManager::SaveDataFileName) << "rubbish";
    LoadScene(Town(Saver("door")));
    RunFor(1);
    EXPECT_EQ(Get<Text>("Panel").Value(), "Unreadable");
    // A request made after the failed load must not keep the scene from going back to the menu.
    SaveManager::Instance()->Save();
    RunFor(4);
    EXPECT_EQ(Scenes::Current(), "Menu");
    EXPECT_FALSE(Time::IsHeld());
    EXPECT_FALSE(SaveManager::SaveExists());
}

}  // namespace
}  // namespace hm
