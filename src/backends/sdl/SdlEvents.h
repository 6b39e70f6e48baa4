#pragma once

#include "backends/sdl/SdlWindow.h"
#include "platform/input/Input.h"

namespace hm {

/// Carries a window's touches, keys and mouse to the input, and the input's wishes back to the window.
class SdlEvents {
public:
    explicit SdlEvents(SdlWindow& source);

    /// Call before each frame. Returns false once the player has closed the window.
    bool Pump(Input& input);

private:
    SdlWindow& window;
    bool mouseCaptured = false;
    bool textWanted = false;
};

}  // namespace hm
