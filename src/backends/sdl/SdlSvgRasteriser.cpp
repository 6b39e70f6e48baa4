/*
 * Draws SVG text through SDL_image and converts it to RGBA bytes; an empty Picture means that the
 * text could not be read or drawn.
 */
#include "backends/sdl/SdlSvgRasteriser.h"

#include <SDL_image.h>

#include <memory>

namespace hm {

Picture SdlSvgRasteriser::Rasterise(std::string_view svg, int width, int height) {
    const std::unique_ptr<SDL_RWops, decltype(&SDL_RWclose)> source(
        SDL_RWFromConstMem(svg.data(), int(svg.size())), SDL_RWclose);
    if (!source) return {};
    const std::unique_ptr<SDL_Surface, decltype(&SDL_FreeSurface)> surface(
        IMG_LoadSizedSVG_RW(source.get(), width, height), SDL_FreeSurface);
    if (!surface) return {};

    // Takes the surface's size, since SDL_image keeps the drawing's proportions and may return
    // less than was asked.
    Picture picture(surface->w, surface->h);
    SDL_ConvertPixels(surface->w, surface->h, surface->format->format, surface->pixels, surface->pitch,
                      SDL_PIXELFORMAT_RGBA32, picture.Edit().data(), surface->w * int(sizeof(Pixel)));
    return picture;
}

}  // namespace hm
