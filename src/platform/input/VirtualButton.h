#pragma once

namespace hm {

/// A named button of the game, such as "Action". Any number of keys and touch controls hold it down together.
class VirtualButton {
public:
    bool Pressed() const { return pressed; }
    /// A press and a release within one frame show as both, so that no tap is lost.
    bool JustPressed() const { return justPressed; }
    bool JustReleased() const { return justReleased; }

    /// Each `Hold` is paired with one `Release`.
    void Hold();
    void Release();

    /// In toggle mode one press switches the button on and the next one off. Changing the mode releases it.
    void SetToggleMode(bool on);
    /// While blocked more often than unblocked, the button is up and ignores presses.
    void Block();
    void Unblock() { --blocks; }
    /// Brings the button up, also a toggled one, until its next press.
    void Reset() { Set(false); }

    void BeginFrame() { justPressed = justReleased = false; }

private:
    void Set(bool down);

    int holds = 0;
    int blocks = 0;
    bool toggleMode = false;
    bool pressed = false;
    bool justPressed = false;
    bool justReleased = false;
};

}  // namespace hm
