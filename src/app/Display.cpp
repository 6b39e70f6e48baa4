/*
 * Passes the window's size to the engine's screen before the frame runs, so that the frame already
 * works with it, then draws the widgets and last the renderer's output to the window.
 */
#include "app/Display.h"

#include "backends/sdl/SdlSvgRasteriser.h"
#include "platform/render/Renderer.h"
#include "platform/render/Screen.h"
#include "platform/widgets/Widgets.h"

namespace hm {

FrameCost Display::RunFrame(Engine& engine, float realSeconds) {
    Screen& screen = Use<Screen>();
    screen.width = window.Width();
    screen.height = window.Height();
    engine.RunFrame(realSeconds);
    if (!Provided<SvgRasteriser>()) Provide<SvgRasteriser>(std::make_unique<SdlSvgRasteriser>());
    Use<Widgets>().Draw();
    Use<Renderer>().Draw(window.Device());
    return Use<Renderer>().LastCost();
}

}  // namespace hm
