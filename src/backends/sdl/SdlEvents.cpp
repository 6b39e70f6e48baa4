/*
 * Moves events from SDL's queue into the input, and the input's wishes for mouse capture and text
 * entry back to SDL. Pump first applies those wishes, then translates each waiting event;
 * positions become drawable pixels with y pointing up. Closing the window, or losing it to the
 * window system, ends the loop through Pump's result.
 */
#include "backends/sdl/SdlEvents.h"

#include <SDL.h>

#include <utility>

#include "backends/sdl/SdlX11.h"

namespace hm {
namespace {

// The two special cases come first; other keys are matched by SDL's name for the physical key, and
// may have no counterpart.
std::optional<Key> KeyOf(SDL_Scancode code) {
    if (code == SDL_SCANCODE_AC_BACK) return Key::Escape;
    if (code == SDL_SCANCODE_KP_ENTER) return Key::Return;
    return KeyNamed(SDL_GetScancodeName(code));
}

std::optional<Key> KeyOfMouseButton(Uint8 button) {
    switch (button) {
        case SDL_BUTTON_LEFT: return Key::MouseLeft;
        case SDL_BUTTON_RIGHT: return Key::MouseRight;
        case SDL_BUTTON_MIDDLE: return Key::MouseMiddle;
        default: return std::nullopt;
    }
}

/// From a share of the window, measured from its top left corner, to pixels from its bottom left.
Vec2 ToPixels(const SdlWindow& window, Vec2 share) {
    return Vec2(share.x, 1 - share.y) * Vec2(window.Width(), window.Height());
}

// Mouse events come in window units, not pixels. In a window of 1280 by 720 with a drawable of
// 2560 by 1440, (320, 180) is the share (0.25, 0.25) and becomes (640, 1080).
Vec2 MousePixels(const SdlWindow& window, int x, int y) {
    int width = 1, height = 1;
    SDL_GetWindowSize(window.Handle(), &width, &height);
    return ToPixels(window, Vec2(x, y) / Vec2(width, height));
}

void Feed(const SDL_Event& event, const SdlWindow& window, Input& input) {
    const auto finger = [&](FingerEvent::Phase phase) {
        input.FeedFinger(
            {phase, event.tfinger.fingerId, ToPixels(window, {event.tfinger.x, event.tfinger.y})});
    };
    switch (event.type) {
        case SDL_FINGERDOWN: return finger(FingerEvent::Phase::Down);
        case SDL_FINGERMOTION: return finger(FingerEvent::Phase::Move);
        case SDL_FINGERUP: return finger(FingerEvent::Phase::Up);
        case SDL_KEYDOWN:
        case SDL_KEYUP:
            // Repeats are dropped, so a held key counts as one press.
            if (const auto key = KeyOf(event.key.keysym.scancode); key && !event.key.repeat) {
                input.FeedKey(*key, event.type == SDL_KEYDOWN);
            }
            return;
        case SDL_MOUSEMOTION:
            return input.FeedMouseMotion(MousePixels(window, event.motion.x, event.motion.y),
                                         Vec2(event.motion.xrel, -event.motion.yrel));
        case SDL_MOUSEBUTTONDOWN:
        case SDL_MOUSEBUTTONUP:
            // The position goes first, so that the press is handled where it happened.
            input.FeedMouseMotion(MousePixels(window, event.button.x, event.button.y), Vec2(0));
            if (const auto key = KeyOfMouseButton(event.button.button)) {
                input.FeedKey(*key, event.type == SDL_MOUSEBUTTONDOWN);
            }
            return;
        case SDL_MOUSEWHEEL: return input.FeedWheel(event.wheel.preciseY);
        case SDL_TEXTINPUT: return input.FeedText(event.text.text);
        case SDL_WINDOWEVENT:
            if (event.window.event == SDL_WINDOWEVENT_FOCUS_LOST) input.FeedFocusLost();
            return;
        default: return;
    }
}

}  // namespace

SdlEvents::SdlEvents(SdlWindow& source) : window(source) {
    // The input tells fingers and the mouse apart itself.
    SDL_SetHint(SDL_HINT_TOUCH_MOUSE_EVENTS, "0");
    SDL_SetHint(SDL_HINT_MOUSE_TOUCH_EVENTS, "0");
    // Pump acts only on changes and textWanted starts as false, so SDL has to start in the same
    // state.
    SDL_StopTextInput();
}

bool SdlEvents::Pump(Input& input) {
    // The exchange stores the new wish and returns the old one, so SDL is called only when they
    // differ, and the branch already sees the new value.
    if (std::exchange(mouseCaptured, input.MouseCaptured()) != input.MouseCaptured()) {
        SDL_SetRelativeMouseMode(mouseCaptured ? SDL_TRUE : SDL_FALSE);
    }
    if (std::exchange(textWanted, input.TextWanted()) != input.TextWanted()) {
        textWanted ? SDL_StartTextInput() : SDL_StopTextInput();
    }
    for (SDL_Event event; SDL_PollEvent(&event);) {
        // Events behind the quit stay in the queue.
        if (event.type == SDL_QUIT) return false;
        NoteWindowSystemEvent(event);
        Feed(event, window, input);
    }
    return !WindowDestroyed();
}

}  // namespace hm
