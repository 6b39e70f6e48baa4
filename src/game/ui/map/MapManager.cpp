/*
 * Switches between the mini map and the full map, keeps the mini map's zoom in the store and runs
 * the countdown that shows the snowmen on both. `SetSnowmenRadar` adds time and shows them,
 * `OnFrame` counts down and hides them at the end. The timer and its flag are listed for saving,
 * and `OnLoad` resumes the reveal from them.
 */
#include "game/ui/map/MapManager.h"

#include "game/HUDManager/GlobalHUD.h"
#include "game/HUDManager/HUDManager.h"
#include "platform/audio/AudioSource.h"
#include "platform/core/Time.h"
#include "platform/localisation/Localisation.h"
#include "platform/radar/Radar.h"
#include "platform/scene/Type.h"
#include "platform/scene/World.h"
#include "platform/store/Store.h"

namespace hm {
namespace {

constexpr std::string_view kZoomKey = "MiniMapZoomValue";
constexpr float kZoomStep = 0.5f;
constexpr float kClosestZoom = 2.345f;
// The range spans 3.5, which is seven zoom steps.
constexpr float kFarthestZoom = 5.845f;
/// The snowmen's blips are the first categories of both maps.
constexpr size_t kSnowmenCategories = 2;

}  // namespace

HM_COMPONENT(MapManager);

void MapManager::Describe(Type<MapManager>& type) {
    type.Base<BaseSaver>()
        .Field("miniMap", &MapManager::miniMap)
        .Field("fullMap", &MapManager::fullMap)
        .Field("openFullMapSound", &MapManager::openFullMapSound)
        .Field("closeFullMapSound", &MapManager::closeFullMapSound)
        .Field("buttonOpenFullMap", &MapManager::buttonOpenFullMap)
        .Field("openFullMapEvent", &MapManager::openFullMapEvent)
        .Field("closeFullMapEvent", &MapManager::closeFullMapEvent)
        .Operation("MiniMapZoomPlus", &MapManager::MiniMapZoomPlus)
        .Operation("MiniMapZoomMinus", &MapManager::MiniMapZoomMinus)
        .Operation("OpenFullMap", &MapManager::OpenFullMap)
        .Operation("CloseFullMap", &MapManager::CloseFullMap);
}

void MapManager::OnRead(Reader& reader, const Node& node) {
    // The other methods use both maps without checking them, so a missing one has to be reported
    // here.
    if (!miniMap || !fullMap) reader.Error(node, "needs both maps");
}

MapManager* MapManager::Instance() {
    return Single<MapManager>();
}

void MapManager::SetSnowmenRadar(float time, bool showText) {
    timerEnabled = true;
    // A reveal of 120 seconds taken with 30 left runs for 150.
    timer += time;
    ShowSnowmen(true);
    Radar::Rescan();
    if (HUDManager* hud = GlobalHUD::HUDManager(); hud && showText)
        hud->TextNotification(Localisation::Format("Visible Snowmen", time));
}

void MapManager::MiniMapZoomPlus() {
    // A smaller scene scale is a closer view, so zooming in subtracts.
    Zoom(-kZoomStep);
}

void MapManager::MiniMapZoomMinus() {
    Zoom(kZoomStep);
}

void MapManager::OpenFullMap() {
    openFullMapEvent.Fire();
    miniMap->Object().SetActive(false);
    fullMap->Object().SetActive(true);
    Radar::Rescan();
    audioSource->PlayOnce(openFullMapSound);
}

void MapManager::CloseFullMap() {
    closeFullMapEvent.Fire();
    miniMap->Object().SetActive(true);
    fullMap->Object().SetActive(false);
    audioSource->PlayOnce(closeFullMapSound);
}

void MapManager::OnLoad(const std::string& fileName, const SaveSettings& settings) {
    BaseSaver::OnLoad(fileName, settings);
    // `SetSnowmenRadar` adds to the timer, so the loaded value is taken out first; otherwise 40
    // seconds left would become 80. The player gets no message, as nothing was picked up.
    if (timerEnabled) SetSnowmenRadar(std::exchange(timer, 0.0f), false);
}

void MapManager::OnCreate() {
    audioSource = Object().Get<AudioSource>();
    // Both map sounds play through this source without a check, so one is added if the object has
    // none.
    if (!audioSource) audioSource = Object().Add<AudioSource>();
}

void MapManager::OnStart() {
    Start(SetUpMiniMap());
}

void MapManager::OnFrame() {
    if (!timerEnabled) return;
    timer -= Time::Delta();
    // The flag is cleared at the end, so the snowmen are hidden once and not on every later frame.
    if (timer > 0) return;
    timerEnabled = false;
    ShowSnowmen(false);
}

void MapManager::ListSaved(const SavedValues& values) {
    values.Keep("timer", timer);
    values.Keep("timerEnabled", timerEnabled);
}

Routine MapManager::SetUpMiniMap() {
    co_await EndOfFrame();
    if (const SceneObject* parent = buttonOpenFullMap ? buttonOpenFullMap->Parent() : nullptr)
        buttonOpenFullMap->SetSiblingIndex(static_cast<int>(parent->Children().size()) - 1);
    co_await NextFrame();
    // With no stored zoom, the map keeps the scale it already has.
    miniMap->SetSceneScale(Provided<Store>()->Defaults().LoadOr(kZoomKey, miniMap->SceneScale()));
}

void MapManager::Zoom(float change) {
    // Near an end the step is cut short: zooming in from 2.5 would give 2.0 and stops at 2.345.
    miniMap->SetSceneScale(clamp(miniMap->SceneScale() + change, kClosestZoom, kFarthestZoom));
    // Reads the scale back from the map, so what is stored is what the map now uses.
    Provided<Store>()->Defaults().Save(kZoomKey, miniMap->SceneScale());
}

void MapManager::ShowSnowmen(bool shown) const {
    // Both maps have to list their categories in the same order, since one index is used for the
    // two.
    for (size_t category = 0; category < kSnowmenCategories; ++category) {
        miniMap->SetCategoryShown(category, shown);
        fullMap->SetCategoryShown(category, shown);
    }
}

}  // namespace hm
