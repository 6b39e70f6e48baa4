#pragma once

#include "game/Save/BaseSaver.h"
#include "game/Save/ItemInfoSaver.h"
#include "platform/scene/SceneEvent.h"
#include "platform/tween/Tween.h"

namespace hm {

class AudioClip;
class AudioSource;

/// A coloured button that sinks when it is pressed and then reports to the manager above it. The save button
/// is held while it moves, since a save knows only up and down.
class ButtonInRoom final : public ItemInfoSaver {
public:
    static void Describe(Type<ButtonInRoom>& type);

    void Interact(SceneObject&) override;
    /// Raises it if it is pressed; after a success it stays unusable.
    void CancelPress(bool success);

    void OnCreate() override;
    void OnLoad(const std::string& fileName, const SaveSettings& settings) override;

private:
    void ListSaved(const SavedValues& values) override;
    /// Replaces a move that is under way, whose end then never comes.
    void MoveTo(float height, std::function<void()> arrived);

    std::string currentColor;
    const AudioClip* soundPress = nullptr;
    bool isPressed = false;
    float raisedHeight = 0;
    Tween move;
};

/// The puzzle of buttons that must be pressed in one order; a wrong one raises them all.
class ButtonsInRoomManager final : public BaseSaver {
public:
    static void Describe(Type<ButtonsInRoomManager>& type);

    void CheckPressedColors(const std::string& color);

    void OnLoad(const std::string& fileName, const SaveSettings& settings) override;

private:
    void ListSaved(const SavedValues& values) override;

    std::vector<std::string> CorrectOrder{"Orange", "Blue", "Red", "Green"};
    std::vector<Ref<ButtonInRoom>> buttons;
    const AudioClip* soundError = nullptr;
    const AudioClip* soundSuccess = nullptr;
    SceneEvent onSuccess;  ///< Fired again by every load of a solved puzzle.
    Ref<AudioSource> audioSource;
    int pressedCount = 0;
    bool success = false;
};

}  // namespace hm
