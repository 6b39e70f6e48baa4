#include "app/Display.h"

#include "platform/render/Screen.h"

namespace hm {

FrameCost Display::RunFrame(Engine& engine, float realSeconds) {
    Screen& screen = Use<Screen>();
    screen.width = window.Width();
    screen.height = window.Height();
    engine.RunFrame(realSeconds);
    return {};
}

}  // namespace hm
