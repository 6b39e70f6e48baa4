#pragma once

#include <array>
#include <optional>

#include "game/Save/SaverList.h"
#include "game/Save/SpawnedPrefabObject.h"
#include "platform/scene/Component.h"
#include "platform/scene/Template.h"

namespace hm {

class Button;
class Node;
class PrefabSaver;
class Reader;
class Text;

/// Saves the run into one file and loads it when the scene starts. Each is a pass over the savers in a fixed
/// order, spread over frames while game time is held.
class SaveManager final : public Component {
public:
    static constexpr bool kGoesFirst = true;
    static inline const std::string SaveDataFileName = "SaveData.twk";
    /// The run's play time in seconds when it was saved: how far along the run in a file is.
    static constexpr std::string_view kPlayTimeKey = "PlayTime";

    static void Describe(Type<SaveManager>& type);
    void OnRead(Reader& reader, const Node& node);

    /// Null in a scene without one.
    static SaveManager* Instance();
    /// Whether there is a saved run: false means a new game.
    static bool SaveExists();
    /// Reads the saved run through, so that a damaged one is set aside, and the player told, before it is
    /// offered; gives whether a sound one is there.
    static bool CheckSave();
    /// How far along a saved run is, in seconds of play; zero for a file saved before runs carried it.
    static double PlayedSeconds(const KeyedValues& run) { return run.LoadOr(kPlayTimeKey, 0.0); }

    /// These three do nothing in a scene without a manager.
    static void Join(SaveList list, Ref<IBaseSaver> saver);
    static void Leave(SaveList list, const IBaseSaver& saver);
    /// False holds the save button and true releases one hold; it works while no hold is left over.
    static void SetStateSaveButton(bool state);

    /// Does nothing while a pass runs, a load is still to come or saving is forbidden.
    void Save();
    /// A developer's aid: applies the quests' own slot 1.
    void DemoLoad();
    /// A pass runs or a load is still to come.
    bool IsBusy() const { return state != State::Idle; }
    /// The scene's objects are not those of a run, because its save could not be read.
    bool HasLoadFailed() const { return state == State::LoadFailed; }
    /// Forbids saving, whatever the holds on the button add up to, until the same holder allows it.
    void ForbidSaving(const Lifetime& holder);
    void AllowSaving(const Lifetime& holder);

    /// Records an object made from a template, which must carry a `PrefabSaver`.
    void AddPrefab(SceneObject& object, std::vector<Ref<SavedScript>> savedScripts = {});
    void RemovePrefab(SceneObject& object);
    /// The templates whose instances a load can re-create. Each has a `PrefabSaver`. Every item's pickup is
    /// among them without being listed.
    const std::vector<Template>& AllPrefabs() const { return m_AllPrefabs; }

    void OnCreate() override;
    void OnStart() override;

    Event<> onSaveStart;
    Event<> onSaveEnd;
    Event<> onSaveFailed;  ///< In place of `onSaveEnd`, when the file could not be written.
    Event<> onLoadStart;
    Event<> onLoadEnd;

private:
    enum class State { Idle, LoadDue, Saving, Loading, LoadFailed };
    using Step = void (IBaseSaver::*)(const std::string&, const SaveSettings&);

    struct StartPrefab {
        Ref<PrefabSaver> saver;
        std::string stateKey;  ///< Kept here, since the object may be destroyed.
    };

    Routine LoadAfterDelay();
    void Load();
    Routine StartSave();
    Routine StartLoad();
    Routine Walk(SaveList list, Step step, SaveSettings settings);
    Routine WalkScene(Step step, SaveSettings settings);
    Routine SaveSpawned(SaveSettings settings);
    Routine LoadSpawned(bool withScripts, SaveSettings settings);
    Routine ShowFailure(std::string_view term);
    void ShowPanel(std::string_view term);
    void HidePanel();
    bool IsForbidden() const;
    void RefreshButton();
    SpawnedPrefabObject* RecordOf(const std::string& prefabID);
    /// What is wrong when the file holds more objects than the scene can have had.
    std::optional<std::string> Overfull(const SaveSettings& settings) const;

    Ref<SceneObject> m_SaveLoadPanel;
    Ref<Button> m_SaveButton;
    Ref<Text> m_TextSaveLoadPanel;
    std::vector<Template> m_AllPrefabs;

    std::vector<StartPrefab> m_StartPrefabsInScene;
    std::array<SaverList, static_cast<size_t>(SaveList::None)> lists;
    /// While a load runs: its values, and the lists it has walked. A saver that joins one of those late,
    /// because a later saver switched its object on, is loaded as it joins.
    std::optional<SaveSettings> loading;
    std::array<bool, static_cast<size_t>(SaveList::None)> loaded{};
    std::vector<SpawnedPrefabObject> spawnedPrefabObject;
    std::vector<Watch> forbidders;
    int disableSaveButtonCount = 0;
    State state = State::Idle;
};

}  // namespace hm
