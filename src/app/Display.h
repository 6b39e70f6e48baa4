#pragma once

#include "backends/sdl/SdlWindow.h"
#include "platform/core/Engine.h"

namespace hm {

/// A window, on the screen or in memory, that the engine's frames are drawn into.
class Display {
public:
    explicit Display(const SdlWindow::Options& options) : window(options) {}

    /// Runs one frame of `engine` at the window's size and draws it, ready to be swapped or saved.
    FrameCost RunFrame(Engine& engine, float realSeconds);

    SdlWindow window;
};

}  // namespace hm
