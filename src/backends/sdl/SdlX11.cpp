#include "backends/sdl/SdlX11.h"

#include <SDL.h>
#include <SDL_syswm.h>

#include <atomic>

namespace hm {

#ifdef SDL_VIDEO_DRIVER_X11
namespace {

Display* display = nullptr;
::Window watched = 0;
std::atomic<bool> destroyed = false;
XErrorHandler previousHandler = nullptr;

int OnError(Display* from, XErrorEvent* error) {
    const bool aboutTheWindow = error->resourceid == watched;
    if (aboutTheWindow && (error->error_code == BadWindow || error->error_code == BadDrawable))
        destroyed = true;
    // Whatever still reaches for the window until the game has closed fails in the same way.
    if (destroyed) return 0;
    return previousHandler ? previousHandler(from, error) : 0;
}

}  // namespace

void WatchForDestroyedWindow(SDL_Window* window) {
    SDL_SysWMinfo info;
    SDL_VERSION(&info.version);
    if (!window || !SDL_GetWindowWMInfo(window, &info) || info.subsystem != SDL_SYSWM_X11) return;
    display = info.info.x11.display;
    watched = info.info.x11.window;
    previousHandler = XSetErrorHandler(OnError);
    SDL_EventState(SDL_SYSWMEVENT, SDL_ENABLE);
}

void NoteWindowSystemEvent(const SDL_Event& event) {
    if (event.type != SDL_SYSWMEVENT || event.syswm.msg->subsystem != SDL_SYSWM_X11) return;
    const XEvent& sent = event.syswm.msg->msg.x11.event;
    if (sent.type == DestroyNotify && sent.xdestroywindow.window == watched) destroyed = true;
}

bool WindowDestroyed() {
    return destroyed;
}

void AfterWindowClosed() {
    // The answer to closing a window that is gone comes later; SDL may have put back Xlib's handler by then.
    if (display) XSync(display, False);
}

#else

void WatchForDestroyedWindow(SDL_Window*) {}
void NoteWindowSystemEvent(const SDL_Event&) {}
bool WindowDestroyed() {
    return false;
}
void AfterWindowClosed() {}

#endif

}  // namespace hm
