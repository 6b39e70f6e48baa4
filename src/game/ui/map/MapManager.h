#pragma once

#include "game/Save/BaseSaver.h"
#include "platform/scene/SceneEvent.h"

namespace hm {

class AudioClip;
class AudioSource;
class Radar;

/// Owns the mini map and the full map: the zoom, the change between the two, and the time for which they show
/// the snowmen.
class MapManager final : public BaseSaver {
public:
    static void Describe(Type<MapManager>& type);
    void OnRead(Reader& reader, const Node& node);
    /// Null in a scene without one.
    static MapManager* Instance();

    Radar& MiniMap() const { return *miniMap; }
    Radar& FullMap() const { return *fullMap; }

    /// Shows the snowmen for `time` seconds of game time, on top of what is left of a running reveal.
    void SetSnowmenRadar(float time, bool showText);
    void MiniMapZoomPlus();
    void MiniMapZoomMinus();
    void OpenFullMap();
    void CloseFullMap();

    void OnLoad(const std::string& fileName, const SaveSettings& settings) override;
    void OnCreate() override;
    void OnStart() override;
    void OnFrame() override;

private:
    void ListSaved(const SavedValues& values) override;
    Routine SetUpMiniMap();
    void Zoom(float change);
    void ShowSnowmen(bool shown) const;

    Ref<Radar> miniMap;
    Ref<Radar> fullMap;
    const AudioClip* openFullMapSound = nullptr;
    const AudioClip* closeFullMapSound = nullptr;
    Ref<SceneObject> buttonOpenFullMap;
    SceneEvent openFullMapEvent;
    SceneEvent closeFullMapEvent;

    Ref<AudioSource> audioSource;
    float timer = 0;  ///< Seconds left of the reveal.
    bool timerEnabled = false;
};

}  // namespace hm
