/*
 * Declares the pause menu as a component whose public operations are called from the scene and
 * whose overrides follow its life cycle. They share two flags: `paused` tells whether the menu is
 * open, and `leaving` shuts out further changes once the way to the main menu is taken.
 */
#pragma once

#include "platform/scene/Component.h"
#include "platform/scene/SceneEvent.h"

namespace hm {

class AudioClip;
struct AudioSnapshot;
class AudioSource;
class PlayerInput;
class Slider;
class Text;

/// The pause menu, with the look sensitivity and the ways back to the main menu.
class Pause final : public Component {
public:
    static void Describe(Type<Pause>& type);
    static bool IsPaused();

    void PauseEnable();
    void PauseDisable();
    /// `value` is a step from 1 to 16.
    void SetSensitivity(float value);
    void MainMenu();
    void MainMenuFromGameOver();

    void OnEnable() override;
    void OnStart() override;
    void OnFrame() override;
    void OnDestroy() override;

private:
    // Applies the state without checking it, so callers must first make sure that it really
    // changes.
    void SetPaused(bool pause);
    void SetStartSensitivityValue();
    Routine ReturnToMenu();

    Ref<SceneObject> pauseGameObject;
    const AudioClip* soundPauseEnable = nullptr;
    const AudioClip* soundPauseDisable = nullptr;
    Ref<Slider> sliderSensitivity;
    Ref<Text> textSensitivityValue;
    const AudioSnapshot* audioMixerSnapshotNormal = nullptr;
    const AudioSnapshot* audioMixerSnapshotPause = nullptr;
    std::vector<Ref<AudioSource>> ignorePauseAudioSources;
    std::vector<Ref<SceneObject>> disableObjects;
    SceneEvent onPaused;

    // Comes from the followed character and may be null. SetSensitivity then has no multiplier to
    // set.
    Ref<PlayerInput> touchInput;
    bool paused = false;
    // Once true, PauseEnable, PauseDisable and a second MainMenu do nothing.
    bool leaving = false;
};

}  // namespace hm
