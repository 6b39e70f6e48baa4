#pragma once

#include "game/Save/ItemInfoSaver.h"
#include "game/player/CameraFlight.h"
#include "platform/scene/SceneEvent.h"

namespace hm {

class AudioClip;
class InputField;
class SecurityCode;
class Text;

/// The terminal: using it flies the camera to its screen, where the code is typed.
class SecurityComputer final : public ItemInfoSaver {
public:
    static void Describe(Type<SecurityComputer>& type);

    void Interact(SceneObject& character) override;
    /// Does nothing while the camera is flying.
    void Close();
    void CheckCode();
    /// Clears the status line.
    void ChangeText(const std::string& text) const;

    void OnLoad(const std::string& fileName, const SaveSettings& settings) override;

private:
    void ListSaved(const SavedValues& values) override {
        values.Keep("CorrectCodeEntered", correctCodeEntered);
    }
    Routine Succeed();
    void Closed();

    Ref<SceneObject> endPoint;
    std::vector<Ref<SceneObject>> disableOnInteract;
    Ref<InputField> codeInputField;
    Ref<SecurityCode> securityCode;
    Ref<Text> textCodeStatus;
    Ref<SceneObject> canvasComputer;
    SceneEvent onCorrectCodeEntered;  ///< Fired again by every load of a solved terminal.
    const AudioClip* correctCodeEnteredSound = nullptr;
    const AudioClip* wrongCodeEnteredSound = nullptr;
    SceneEvent onInteract;  ///< Fired by the first use in the scene's life.
    float duration = 1;

    CameraFlight camera;
    Lifetime use;
    bool open = false;
    bool onInteracted = false;
    bool correctCodeEntered = false;
};

}  // namespace hm
