#pragma once

#include <bitset>
#include <map>
#include <span>
#include <string>
#include <variant>
#include <vector>

#include "platform/input/Bindings.h"
#include "platform/input/Key.h"
#include "platform/input/VirtualButton.h"
#include "platform/math/Math.h"

namespace hm {

/// Held, it frees the captured mouse.
inline const ButtonName kFreeMouseButton{"Free Mouse"};

using FingerId = std::int64_t;
/// The finger that the mouse is while its left button is down and it is not captured.
inline constexpr FingerId kMouseFinger = -1;

struct FingerEvent {
    /// A cancelled finger leaves without clicking or dropping anything.
    enum class Phase { Down, Move, Up, Cancel };

    Phase phase = Phase::Down;
    FingerId finger = 0;
    Vec2 position{0};  ///< Pixels from the screen's bottom left corner, y up.
};

/// What the player does, frame by frame: raw fingers, keys and text, and the named buttons and axes that
/// keys, the mouse and the touch controls drive together.
class Input {
public:
    /// An engine service: it begins each frame by itself, and takes the data's bindings before the first.
    Input();

    /// The device's side. What is fed between frames takes effect, in order, when the next begins.
    /// Positions are pixels from the screen's bottom left corner, y up.
    void FeedFinger(FingerEvent event);
    void FeedKey(Key key, bool down);
    void FeedMouseMotion(Vec2 position, Vec2 movement);
    /// Positive is away from the player.
    void FeedWheel(float notches);
    void FeedText(std::string_view utf8);
    /// Lifts every finger and key; for when the window loses the focus.
    void FeedFocusLost();

    std::span<const FingerEvent> FingerEvents() const { return fingerEvents; }
    bool KeyPressed(Key key) const { return keys[static_cast<std::size_t>(key)]; }
    bool KeyJustPressed(Key key) const { return freshKeys[static_cast<std::size_t>(key)]; }
    /// The device's back key, which is Escape on a keyboard.
    bool BackJustPressed() const { return keyBlocks == 0 && KeyJustPressed(Key::Escape); }
    /// This frame's key presses have been answered, so that one press does not close two panels.
    void ConsumeKeyPresses() { freshKeys.reset(); }
    Vec2 MousePosition() const { return mousePosition; }
    /// Notches turned in this frame while the mouse is free.
    float Wheel() const { return wheel; }
    /// What was typed in this frame, with '\b' for Backspace and '\n' for Return.
    std::string_view TypedText() const { return typedText; }

    /// Made on first use; the reference lasts as long as this object.
    VirtualButton& Button(std::string_view name);
    /// The sum of what keys, the mouse and touch controls gave the axis in this frame.
    float Axis(std::string_view name) const;
    void AddToAxis(std::string_view name, float amount);

    void BindButton(Key key, std::string_view button);
    /// While `key` is held it adds `amount` to the axis in each frame, or `amount` a second if `perSecond`.
    void BindAxis(Key key, std::string_view axis, float amount, bool perSecond);
    /// The captured mouse adds `amountPerCount` for each count that it moves right or up.
    void BindMouse(std::string_view axisX, std::string_view axisY, float amountPerCount);

    /// Gameplay asks for the mouse. It is then captured, unless a panel has freed it or the button
    /// "Free Mouse" has been pressed since the last `RecaptureMouse`. Captured, it drives its bindings; free,
    /// it is a finger.
    void SetMouseLookWanted(bool wanted) { mouseLookWanted = wanted; }
    /// Ends what a press of "Free Mouse" began: a click in the world does, so that it looks around again.
    void RecaptureMouse() { mouseFreed = false; }
    /// Each `SuspendMouseLook` is paired with one `ResumeMouseLook`; the component `FreeMouse` does both.
    void SuspendMouseLook() { ++mouseLookSuspensions; }
    void ResumeMouseLook() { --mouseLookSuspensions; }
    bool MouseCaptured() const;

    /// Between these, keys press no bound button and the back key is ignored; the component `KeyBlocker` does
    /// both.
    void BlockKeys() { ++keyBlocks; }
    void UnblockKeys() { --keyBlocks; }

    /// While a text field is being edited, keys type and press no bound button.
    void SetTextWanted(bool wanted) { textWanted = wanted; }
    bool TextWanted() const { return textWanted; }

private:
    struct KeyEvent {
        Key key;
        bool down;
    };
    struct MotionEvent {
        Vec2 position, movement;
    };
    struct WheelEvent {
        float notches;
    };
    struct FocusLostEvent {};
    struct ButtonBinding {
        Key key;
        VirtualButton* button;
        bool holding = false;
    };
    struct AxisBinding {
        Key key;
        std::string axis;
        float amount;
        bool perSecond;
    };

    void BeginFrame();
    void Apply(FingerEvent event);
    void Apply(KeyEvent event);
    void Apply(MotionEvent event);
    void Apply(WheelEvent event);
    void Apply(FocusLostEvent event);
    void Apply(char typed) { typedText += typed; }
    void SetKey(Key key, bool down);

    std::vector<std::variant<FingerEvent, KeyEvent, MotionEvent, WheelEvent, FocusLostEvent, char>> queue;
    std::vector<FingerEvent> fingerEvents;
    std::vector<FingerId> fingersDown;
    std::bitset<kKeyLimit> keys;
    std::bitset<kKeyLimit> freshKeys;
    Vec2 mousePosition{0};
    float wheel = 0;
    std::string typedText;

    std::map<std::string, VirtualButton, std::less<>> buttons;
    std::map<std::string, float, std::less<>> axes;
    std::vector<ButtonBinding> buttonBindings;
    std::vector<AxisBinding> axisBindings;
    std::string mouseAxisX;
    std::string mouseAxisY;
    float mouseAmountPerCount = 0;

    bool bindingsApplied = false;

    const VirtualButton& freeMouse = Button(*kFreeMouseButton);
    bool mouseLookWanted = false;
    int mouseLookSuspensions = 0;
    bool mouseFreed = false;
    int keyBlocks = 0;
    bool textWanted = false;
};

}  // namespace hm
