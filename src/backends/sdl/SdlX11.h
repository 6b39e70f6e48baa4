#pragma once

struct SDL_Window;
union SDL_Event;

namespace hm {

/// Without a window manager, another program can destroy the game's window outright. Xlib answers the errors
/// that follow by ending the process; once the window is watched, they become a request to close instead.
/// Elsewhere than on X11 this does nothing.
void WatchForDestroyedWindow(SDL_Window* window);
/// Notes the window's destruction among the events that SDL passes on from the window system.
void NoteWindowSystemEvent(const SDL_Event& event);
bool WindowDestroyed();
/// Call once the window has been closed, before SDL's video ends.
void AfterWindowClosed();

}  // namespace hm
