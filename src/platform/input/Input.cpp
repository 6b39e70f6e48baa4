/*
 * Queues raw device events and replays them in order once a frame as finger events, key states,
 * button holds and axis sums. The Feed methods only append; BeginFrame clears the last frame's
 * results, runs the queue through the Apply overloads, then adds what held keys give their axes.
 * MouseCaptured is asked anew for each mouse event, so a press of the free-mouse button earlier in
 * the queue changes how later motion is treated.
 */
#include "platform/input/Input.h"

#include <algorithm>

#include "platform/core/Engine.h"
#include "platform/core/Time.h"
#include "platform/input/Bindings.h"

namespace hm {

Input::Input() {
    Engine::Current().AddStep(Phase::Input, [this] { BeginFrame(); });
}

void Input::FeedFinger(FingerEvent event) {
    queue.emplace_back(event);
}

void Input::FeedKey(Key key, bool down) {
    queue.emplace_back(KeyEvent{key, down});
}

void Input::FeedMouseMotion(Vec2 position, Vec2 movement) {
    queue.emplace_back(MotionEvent{position, movement});
}

void Input::FeedWheel(float notches) {
    queue.emplace_back(WheelEvent{notches});
}

void Input::FeedText(std::string_view utf8) {
    // Each byte is its own event, so text keeps its place among queued Backspace and Return
    // presses.
    queue.insert(queue.end(), utf8.begin(), utf8.end());
}

void Input::FeedFocusLost() {
    queue.emplace_back(FocusLostEvent{});
}

void Input::BeginFrame() {
    if (!std::exchange(bindingsApplied, true)) ApplyBindings(*this);
    fingerEvents.clear();
    freshKeys.reset();
    typedText.clear();
    wheel = 0;
    for (auto& [name, button] : buttons) button.BeginFrame();
    for (auto& [name, value] : axes) value = 0;

    // A mouse finger pressed before the capture would otherwise stay down, since a captured left
    // button sends no Up. If it is not down, Apply drops this.
    if (MouseCaptured()) Apply(FingerEvent{FingerEvent::Phase::Cancel, kMouseFinger, mousePosition});
    for (const auto& event : queue) std::visit([this](auto fed) { Apply(fed); }, event);
    queue.clear();

    if (textWanted) return;
    // Keys are looked at after the whole queue, so one pressed and released within it adds
    // nothing. Per second, 90 over a frame of 0.02 s adds 1.8.
    for (const AxisBinding& binding : axisBindings) {
        if (KeyPressed(binding.key))
            AddToAxis(binding.axis, binding.amount * (binding.perSecond ? Time::RealDelta() : 1));
    }
}

VirtualButton& Input::Button(std::string_view name) {
    const auto found = buttons.find(name);
    return found != buttons.end() ? found->second : buttons[std::string(name)];
}

float Input::Axis(std::string_view name) const {
    const auto found = axes.find(name);
    return found != axes.end() ? found->second : 0;
}

void Input::AddToAxis(std::string_view name, float amount) {
    const auto found = axes.find(name);
    (found != axes.end() ? found->second : axes[std::string(name)]) += amount;
}

void Input::BindButton(Key key, std::string_view button) {
    // Map nodes do not move, so this pointer stays valid as more buttons are added.
    buttonBindings.push_back({key, &Button(button)});
}

void Input::BindAxis(Key key, std::string_view axis, float amount, bool perSecond) {
    axisBindings.push_back({key, std::string(axis), amount, perSecond});
}

void Input::BindMouse(std::string_view axisX, std::string_view axisY, float amountPerCount) {
    mouseAxisX = axisX;
    mouseAxisY = axisY;
    mouseAmountPerCount = amountPerCount;
}

bool Input::MouseCaptured() const {
    return mouseLookWanted && mouseLookSuspensions == 0 && !mouseFreed && !freeMouse.Pressed();
}

void Input::Apply(FingerEvent event) {
    const bool known = std::ranges::count(fingersDown, event.finger) > 0;
    // Drops a Down for a finger already down, and a Move, Up or Cancel for one that is not, such
    // as mouse motion with no button held.
    if (known == (event.phase == FingerEvent::Phase::Down)) return;
    if (event.phase == FingerEvent::Phase::Down) {
        fingersDown.push_back(event.finger);
    } else if (event.phase != FingerEvent::Phase::Move) {
        std::erase(fingersDown, event.finger);
    }
    fingerEvents.push_back(event);
}

void Input::Apply(KeyEvent event) {
    if (event.key == Key::MouseLeft && !MouseCaptured()) {
        Apply(FingerEvent{event.down ? FingerEvent::Phase::Down : FingerEvent::Phase::Up, kMouseFinger,
                          mousePosition});
    }
    const bool isMouse = event.key >= Key::MouseLeft && event.key <= Key::MouseMiddle;
    // A free mouse's press ends here, but a release goes on, so that a button held since the
    // capture is let go.
    if (isMouse && event.down && !MouseCaptured()) return;
    if (event.down && event.key == Key::Backspace) typedText += '\b';
    if (event.down && event.key == Key::Return) typedText += '\n';
    SetKey(event.key, event.down);
}

void Input::Apply(MotionEvent event) {
    if (MouseCaptured()) {
        AddToAxis(mouseAxisX, event.movement.x * mouseAmountPerCount);
        AddToAxis(mouseAxisY, event.movement.y * mouseAmountPerCount);
        return;
    }
    mousePosition = event.position;
    Apply(FingerEvent{FingerEvent::Phase::Move, kMouseFinger, mousePosition});
}

void Input::Apply(WheelEvent event) {
    if (!MouseCaptured()) {
        wheel += event.notches;
    } else if (event.notches != 0) {
        // Pressed and released at once, so KeyJustPressed sees it and KeyPressed does not. One
        // event of 3 notches is still one press.
        const Key key = event.notches > 0 ? Key::WheelUp : Key::WheelDown;
        SetKey(key, true);
        SetKey(key, false);
    }
}

void Input::Apply(FocusLostEvent) {
    while (!fingersDown.empty()) Apply(FingerEvent{FingerEvent::Phase::Cancel, fingersDown.back()});
    for (std::size_t key = 0; key < kKeyLimit; ++key) SetKey(static_cast<Key>(key), false);
}

void Input::SetKey(Key key, bool down) {
    // Repeated presses of a held key stop here, so it is fresh only in the frame it went down.
    if (KeyPressed(key) == down) return;
    keys[static_cast<std::size_t>(key)] = down;
    if (down) freshKeys.set(static_cast<std::size_t>(key));

    // A release gives false even while typing or blocked, so a button held from before is still
    // let go.
    const bool hold = down && !textWanted && keyBlocks == 0;
    for (ButtonBinding& binding : buttonBindings) {
        if (binding.key != key || binding.holding == hold) continue;
        binding.holding = hold;
        hold ? binding.button->Hold() : binding.button->Release();
        // A press, not a hold: the player lets go of the key to use the mouse.
        if (hold && binding.button == &freeMouse) mouseFreed = true;
    }
}

}  // namespace hm
