/*
 * Runs saving and loading as coroutines spread over frames, holding game time while values are
 * gathered or restored, and keeps the lists of savers and spawned instances that they visit. A
 * pass goes through the scene's savers, spawned instances, characters, quests and the final list;
 * a load brings back instances with a SavedScript only after the quests. A save gathers its values
 * in one SaveSettings and writes the file once, at the end. A load starts by itself when a save
 * file exists, and Join serves savers that appear while it runs.
 */
#include "game/Save/SaveManager.h"

#include <algorithm>
#include <cmath>
#include <map>
#include <tuple>
#include <unordered_set>

#include "game/Save/GeneratorSaver.h"
#include "game/Save/PrefabSaver.h"
#include "game/core/Statistics.h"
#include "game/core/menu/SceneNames.h"
#include "platform/core/Time.h"
#include "platform/inventory/items/ItemDefinition.h"
#include "platform/localisation/Localisation.h"
#include "platform/physics/Collider.h"
#include "platform/quests/QuestSystem.h"
#include "platform/scene/Pool.h"
#include "platform/scene/Scenes.h"
#include "platform/scene/Type.h"
#include "platform/scene/World.h"
#include "platform/store/Store.h"
#include "platform/widgets/Button.h"
#include "platform/widgets/Text.h"

namespace hm {
namespace {

constexpr float kLoadDelaySeconds = 0.5f;
constexpr float kClosingSeconds = 0.5f;
constexpr float kFailureSeconds = 3.5f;
constexpr std::string_view kQuestsKey = "Quests";

/// Objects at rest cannot lie inside one another, so only so many of a template's instances fit in a cube as
/// wide as the template is at its widest: eight boxes, more of things that are thin or round. Four times the
/// boxes leaves room for any pile a player makes, and still bounds what each object can touch, so that a load
/// costs in proportion to the file.
constexpr int kMostInOneCell = 32;
/// The cell of a template without a collider, about the size of the smallest pickup.
constexpr float kSmallestCellMetres = 0.25f;
/// Beyond this any position is as good as nowhere; keeps the cell index within range.
constexpr float kFarthestMetres = 1.0e6f;

/// The edge of the cells that the instances of a template are counted in: its colliders' widest extent.
float CellOf(const Template& source) {
    Bounds bounds;
    for (const Collider* collider : source.Prototype()->GetAllInChildren<Collider>())
        bounds.Add(collider->WorldBounds());
    if (bounds.IsEmpty()) return kSmallestCellMetres;
    // Colliders that span 0.5 by 1.2 by 0.8 metres give a cell of 1.2. The lower bound of 0.25
    // keeps a tiny template from producing cells of almost no width, which CellOf's caller divides
    // by.
    const Vec3 size = bounds.max - bounds.min;
    return std::max({size.x, size.y, size.z, kSmallestCellMetres});
}

// Holds the pass until savers that work across frames, such as GeneratorSaver::Save, have dropped
// their KeepOpen hold.
Routine LateSavers(SaveSettings settings) {
    while (settings.IsKeptOpen()) co_await NextFrame();
}

}  // namespace

HM_COMPONENT(SaveManager);

void SaveManager::Describe(Type<SaveManager>& type) {
    type.Field("m_SaveLoadPanel", &SaveManager::m_SaveLoadPanel)
        .Field("m_SaveButton", &SaveManager::m_SaveButton)
        .Field("m_TextSaveLoadPanel", &SaveManager::m_TextSaveLoadPanel)
        .Field("m_AllPrefabs", &SaveManager::m_AllPrefabs)
        .Operation("Save", &SaveManager::Save)
        .Operation("DemoLoad", &SaveManager::DemoLoad);
}

void SaveManager::OnRead(Reader& reader, const Node& node) {
    const Reader::InField field(reader, "m_AllPrefabs");
    // Droppable items need no entry of their own in the scene's list: those whose drop prefab has
    // a PrefabSaver are added here.
    for (const ItemDefinition* item : AllAssets<ItemDefinition>()) {
        if (item->DropPrefab().Get<PrefabSaver>()) m_AllPrefabs.push_back(item->DropPrefab());
    }
    // What remains has a PrefabSaver with an id and appears once. Overfull, LoadSpawned and
    // GeneratorSaver read the id without a test, and a duplicate would have its instances
    // re-created twice.
    std::vector<Template> sound;
    for (const Template& source : m_AllPrefabs) {
        if (!source) continue;
        const auto* saver = source.Get<PrefabSaver>();
        if (!saver || saver->PrefabID().empty()) {
            reader.Error(node["m_AllPrefabs"],
                         fmt::format("'{}' has no PrefabSaver with a prefabID", source.Name()));
        } else if (std::ranges::find(sound, source) == sound.end()) {
            sound.push_back(source);
        }
    }
    m_AllPrefabs = std::move(sound);
}

SaveManager* SaveManager::Instance() {
    return Single<SaveManager>();
}

// Tests only that the file is there, while CheckSave reads it. A damaged file therefore still
// starts a load from OnCreate, which ends in the failure path and not in a new run.
bool SaveManager::SaveExists() {
    return Provided<Store>()->FileExists(SaveDataFileName);
}

bool SaveManager::CheckSave() {
    return Provided<Store>()->Read(SaveDataFileName).outcome == Store::Outcome::Read;
}

void SaveManager::Join(SaveList list, Ref<IBaseSaver> saver) {
    SaveManager* manager = Instance();
    if (list == SaveList::None || !manager) return;
    const auto index = static_cast<size_t>(list);
    // A list that this load has already walked will not come round again, so the saver loads now.
    // For a list still to come, joining is enough.
    if (manager->loading && manager->loaded[index] && saver)
        saver->OnLoad(SaveDataFileName, *manager->loading);
    manager->lists[index].Add(std::move(saver));
}

void SaveManager::Leave(SaveList list, const IBaseSaver& saver) {
    if (list != SaveList::None && Instance()) Instance()->lists[static_cast<size_t>(list)].Remove(saver);
}

void SaveManager::SetStateSaveButton(bool state) {
    SaveManager* manager = Instance();
    if (!manager) return;
    // Counted, so each disable needs its own enable: after false, false, true the count is 1 and
    // the button stays off.
    manager->disableSaveButtonCount += state ? -1 : 1;
    manager->RefreshButton();
}

// Unlike the button count, a ban belongs to its holder and stops counting once the holder no
// longer exists.
void SaveManager::ForbidSaving(const Lifetime& holder) {
    forbidders.push_back(holder.MakeWatch());
    RefreshButton();
}

void SaveManager::AllowSaving(const Lifetime& holder) {
    // Drops every ban of this holder, however often it was added, and clears out those of holders
    // that are gone.
    std::erase_if(forbidders, [&](const Watch& each) { return each.Watches(holder) || !each.IsAlive(); });
    RefreshButton();
}

bool SaveManager::IsForbidden() const {
    return std::ranges::any_of(forbidders, &Watch::IsAlive);
}

void SaveManager::RefreshButton() {
    if (m_SaveButton) m_SaveButton->SetInteractable(disableSaveButtonCount <= 0 && !IsForbidden());
}

void SaveManager::AddPrefab(SceneObject& object, std::vector<Ref<SavedScript>> savedScripts) {
    const auto* saver = object.Get<PrefabSaver>();
    if (!saver) return;
    SpawnedPrefabObject* record = RecordOf(saver->PrefabID());
    // The first instance of a template creates its record; later ones share it.
    if (!record)
        record = &spawnedPrefabObject.emplace_back(SpawnedPrefabObject{.prefabID = saver->PrefabID()});
    record->AddNewObject(object, std::move(savedScripts));
}

void SaveManager::RemovePrefab(SceneObject& object) {
    const auto* saver = object.Get<PrefabSaver>();
    if (SpawnedPrefabObject* record = saver ? RecordOf(saver->PrefabID()) : nullptr)
        record->RemoveObject(object);
}

SpawnedPrefabObject* SaveManager::RecordOf(const std::string& prefabID) {
    const auto record = std::ranges::find(spawnedPrefabObject, prefabID, &SpawnedPrefabObject::prefabID);
    return record == spawnedPrefabObject.end() ? nullptr : &*record;
}

// Checks a file before anything is made from it, and returns the first problem found or nothing.
std::optional<std::string> SaveManager::Overfull(const SaveSettings& settings) const {
    // Each live object is recorded once, under its own template.
    std::unordered_set<int> objects;
    for (const Template& source : m_AllPrefabs) {
        SpawnedPrefabObject record;
        if (!settings.Load(source.Get<PrefabSaver>()->PrefabID(), record)) continue;
        const float cell = CellOf(source);
        std::map<std::tuple<int, int, int>, int> lyingIn;
        for (const SpawnedPrefabObjectParameters& entry : record.spawnedPrefabObjectParameters) {
            // The set spans all templates, so an id listed under two of them is caught as well.
            if (!objects.insert(entry.instanceID).second)
                return fmt::format("the object {} of '{}' is recorded more than once", entry.instanceID,
                                   source.Name());
            const Vec3 at = entry.position;
            // Comparisons with NaN are false, so the distance tests alone would let it through.
            if (!std::isfinite(at.x) || !std::isfinite(at.y) || !std::isfinite(at.z) ||
                std::abs(at.x) > kFarthestMetres || std::abs(at.y) > kFarthestMetres ||
                std::abs(at.z) > kFarthestMetres)
                return fmt::format("the object {} of '{}' lies nowhere in the town", entry.instanceID,
                                   source.Name());
            // Rounding down keeps cells equally wide across zero: with a cell of 1.2, 3.0 falls in
            // cell 2 and -0.1 in cell -1, where a plain cast would put it in cell 0. With the
            // smallest cell, 0.25, the largest index is 4,000,000, which fits an int.
            const auto index = [cell](float metres) { return static_cast<int>(std::floor(metres / cell)); };
            // The 33rd instance in one cell is the first to be refused.
            if (++lyingIn[{index(at.x), index(at.y), index(at.z)}] > kMostInOneCell)
                return fmt::format(
                    "more objects of '{}' lie at ({:.2f}, {:.2f}, {:.2f}) than fit there side by side",
                    source.Name(), at.x, at.y, at.z);
        }
    }
    // Spawners keep their items under keys of their own, which the loop above does not see.
    for (const GeneratorSaver* spawner : FindAll<GeneratorSaver>()) {
        if (std::optional<std::string> problem = spawner->Overfull(settings)) return problem;
    }
    return std::nullopt;
}

void SaveManager::OnCreate() {
    if (SaveExists()) {
        state = State::LoadDue;
        ShowPanel("LoadData");
        // Quests stay suspended until StartLoad has restored everything, so they are held back
        // while the scene is only partly loaded.
        if (auto* quests = QuestSystem::Instance()) quests->SetSuspended(true);
    }
    std::vector<PrefabSaver*> savers = FindAll<PrefabSaver>();
    // Sorting by id makes the order of the pass independent of the order in which FindAll returns
    // the savers.
    std::ranges::stable_sort(savers, {}, [](const PrefabSaver* saver) { return saver->Object().Id(); });
    for (PrefabSaver* saver : savers) {
        // The key is stored beside the saver because the object may be destroyed before a save,
        // when WalkScene still has to write its state.
        if (saver->StartObjectInScene()) m_StartPrefabsInScene.push_back({saver, saver->StateKey()});
    }
}

void SaveManager::OnStart() {
    if (state == State::LoadDue) Start(LoadAfterDelay());
}

Routine SaveManager::LoadAfterDelay() {
    co_await RealSeconds(kLoadDelaySeconds);
    Load();
}

void SaveManager::Save() {
    if (IsBusy() || IsForbidden() || !Object().IsActive()) return;
    // Set before the event, so its listeners already find a save in progress.
    state = State::Saving;
    onSaveStart.Raise();
    Start(StartSave());
}

void SaveManager::DemoLoad() {
    if (auto* quests = QuestSystem::Instance()) quests->LoadSlot(1);
}

void SaveManager::Load() {
    state = State::Loading;
    onLoadStart.Raise();
    Start(StartLoad());
}

Routine SaveManager::StartSave() {
    log::Info("Start Save");
    // Play between the frames of the pass would tear the save.
    Time::Hold(*this);
    ShowPanel("SaveData");
    const SaveSettings settings;
    // Objects made just before the press register within these frames.
    for (int frame = 0; frame < 3; ++frame) co_await NextFrame();

    co_await WalkScene(&IBaseSaver::OnSave, settings);
    co_await SaveSpawned(settings);
    co_await Walk(SaveList::Characters, &IBaseSaver::OnSave, settings);
    co_await NextFrame();
    if (auto* quests = QuestSystem::Instance()) settings.Save(kQuestsKey, quests->Record());
    co_await NextFrame();
    co_await Walk(SaveList::Ends, &IBaseSaver::OnSave, settings);
    // Must come before the write, since spawners may still be adding records.
    co_await LateSavers(settings);
    if (const Statistics* statistics = Statistics::Instance())
        settings.Save(kPlayTimeKey, statistics->ElapsedSeconds());
    // The values are complete by now, so what happens in play during the closing wait is not part
    // of this save.
    Time::Release(*this);
    co_await RealSeconds(kClosingSeconds);

    const bool written = Provided<Store>()->Write(SaveDataFileName, settings.Values());
    if (!written) co_await ShowFailure("SaveFailed");
    HidePanel();
    // Changed before the event, so listeners find the pass over whether it succeeded or failed.
    state = State::Idle;
    (written ? onSaveEnd : onSaveFailed).Raise();
    if (written) log::Info("End Save");
}

Routine SaveManager::StartLoad() {
    log::Info("Start Load");
    Time::Hold(*this);
    ShowPanel("LoadData");
    Store::Reading reading = Provided<Store>()->Read(SaveDataFileName);
    if (reading.outcome == Store::Outcome::Read) {
        // A file that passes its checksum may still hold what no run can make, such as one object many
        // times over; re-created, that would cost far more than its size.
        if (const std::optional<std::string> problem = Overfull(SaveSettings(reading.values)))
            reading.outcome = Provided<Store>()->Refuse(SaveDataFileName, *problem);
    }
    // Covers a file that could not be read as well as one that Overfull turned down.
    if (reading.outcome != Store::Outcome::Read) {
        // The scene has set itself up for a saved run, not a new one, so it cannot be played.
        state = State::LoadFailed;
        co_await ShowFailure("LoadFailed");
        HidePanel();
        Time::Release(*this);
        Scenes::Load(SceneNames::kMenu);
        co_return;
    }
    const SaveSettings settings(std::move(reading.values));
    // From here until the reset below, Join loads late savers itself and Walk marks the lists that
    // it has finished.
    loading = settings;
    for (int frame = 0; frame < 2; ++frame) co_await NextFrame();

    co_await WalkScene(&IBaseSaver::OnLoad, settings);
    co_await LoadSpawned(false, settings);
    co_await NextFrame();
    co_await Walk(SaveList::Characters, &IBaseSaver::OnLoad, settings);
    co_await NextFrame();
    std::string questState;
    // A save without quest state leaves the quest system as it is.
    if (auto* quests = QuestSystem::Instance(); quests && settings.Load(kQuestsKey, questState)) {
        quests->Apply(questState);
    }
    co_await NextFrame();
    // Now the instances with a SavedScript, which the first call passed over.
    co_await LoadSpawned(true, settings);
    co_await Walk(SaveList::Ends, &IBaseSaver::OnLoad, settings);
    co_await LateSavers(settings);
    co_await RealSeconds(kClosingSeconds);

    // Savers that join after this belong to normal play and get no OnLoad from Join.
    loading.reset();
    HidePanel();
    Time::Release(*this);
    state = State::Idle;
    if (auto* quests = QuestSystem::Instance()) quests->SetSuspended(false);
    onLoadEnd.Raise();
    log::Info("End Load");
}

Routine SaveManager::Walk(SaveList list, Step step, SaveSettings settings) {
    Routine walk = lists[static_cast<size_t>(list)].Walk(
        [step, settings](IBaseSaver& saver) { (saver.*step)(SaveDataFileName, settings); });
    co_await walk;
    // Marked only when the walk has finished; from then on Join has to load newcomers to this
    // list. During a save, loading is empty and nothing is marked.
    if (loading) loaded[static_cast<size_t>(list)] = true;
}

Routine SaveManager::WalkScene(Step step, SaveSettings settings) {
    co_await Walk(SaveList::First, step, settings);
    co_await Walk(SaveList::Doors, step, settings);
    co_await Walk(SaveList::General, step, settings);
    for (size_t i = 0; i < m_StartPrefabsInScene.size(); ++i) {
        const StartPrefab& entry = m_StartPrefabsInScene[i];
        if (IBaseSaver* saver = entry.saver.Get()) {
            (saver->*step)(SaveDataFileName, settings);
        } else if (state == State::Saving && !entry.stateKey.empty()) {
            // The object has been destroyed since the scene began. Saving it as inactive makes its
            // PrefabSaver switch it off on the next load.
            settings.Save(entry.stateKey, false);
        }
        if (SaverList::RestsAfter(i)) co_await NextFrame();
    }
}

Routine SaveManager::SaveSpawned(SaveSettings settings) {
    // An index still works if AddPrefab grows the list during the wait, when a reference or
    // iterator might not.
    for (size_t i = 0; i < spawnedPrefabObject.size(); ++i) {
        spawnedPrefabObject[i].UpdatePositionAndRotation();
        co_await NextFrame();
        settings.Save(spawnedPrefabObject[i].prefabID, spawnedPrefabObject[i]);
    }
    co_await NextFrame();
}

Routine SaveManager::LoadSpawned(bool withScripts, SaveSettings settings) {
    for (const Template& source : m_AllPrefabs) {
        // Each call handles one part of the catalogue: false takes the templates without a
        // SavedScript, true those with one.
        if ((source.Get<SavedScript>() != nullptr) != withScripts) continue;
        SpawnedPrefabObject record;
        // A template with nothing saved leaves the record empty, so the loop below makes nothing.
        settings.Load(source.Get<PrefabSaver>()->PrefabID(), record);
        for (const SpawnedPrefabObjectParameters& entry : record.spawnedPrefabObjectParameters) {
            const Ref<SceneObject> object = Pool::Take(source, entry.position, entry.rotation);
            // The object can vanish during the frame between Restore and FinishRestore, so it is
            // tested again after the wait and before the next round. An entry with two saved
            // scripts takes two such rounds; a call without scripts waits for no frame at all.
            for (size_t i = 0; withScripts && object && i < entry.savedScripts.size(); ++i) {
                object->Get<SavedScript>()->Restore(entry.savedScripts[i]);
                co_await NextFrame();
                if (object) object->Get<SavedScript>()->FinishRestore();
            }
        }
    }
}

// Leaves the panel up when it ends; both callers hide it themselves.
Routine SaveManager::ShowFailure(std::string_view term) {
    ShowPanel(term);
    co_await RealSeconds(kFailureSeconds);
}

void SaveManager::ShowPanel(std::string_view term) {
    if (m_TextSaveLoadPanel) m_TextSaveLoadPanel->SetText(Localisation::Translate(term));
    if (m_SaveLoadPanel) m_SaveLoadPanel->SetActive(true);
}

void SaveManager::HidePanel() {
    if (m_SaveLoadPanel) m_SaveLoadPanel->SetActive(false);
}

}  // namespace hm
