/*
 * Hands an address to the system through SDL; a failure is only logged.
 */
#include "backends/sdl/SdlBrowser.h"

#include <SDL.h>

#include "platform/core/Log.h"

namespace hm {

void SdlBrowser::Open(const std::string& address) {
    if (SDL_OpenURL(address.c_str()) != 0) log::Warning("Cannot open {}: {}", address, SDL_GetError());
}

}  // namespace hm
