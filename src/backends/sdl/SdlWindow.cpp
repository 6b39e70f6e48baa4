#include "backends/sdl/SdlWindow.h"

#include <SDL.h>
#include <SDL_image.h>
#include <fmt/core.h>

#include <stdexcept>

#ifdef __GLIBC__
#include <malloc.h>
#endif

#include "backends/sdl/SdlX11.h"
#include "platform/render/Picture.h"

namespace hm {
namespace {

constexpr int kSmallestWidth = 640, kSmallestHeight = 360;

[[noreturn]] void Fail(std::string_view what) {
    throw std::runtime_error(fmt::format("{} ({}).", what, SDL_GetError()));
}

/// A software renderer frees and takes megabytes in every frame; handing them back to the system each time
/// makes frames up to three times as long.
void KeepFreedMemory() {
#ifdef __GLIBC__
    constexpr int kKeptBytes = 256 << 20, kLargestHeapBlock = 16 << 20;
    mallopt(M_TRIM_THRESHOLD, kKeptBytes);
    mallopt(M_MMAP_THRESHOLD, kLargestHeapBlock);
#endif
}

SDL_Window* OpenWindow(const SdlWindow::Options& options) {
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_ES);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 0);
    for (const SDL_GLattr channel : {SDL_GL_RED_SIZE, SDL_GL_GREEN_SIZE, SDL_GL_BLUE_SIZE}) {
        SDL_GL_SetAttribute(channel, 8);
    }
    SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 24);
    const Uint32 flags =
        options.offscreen ? SDL_WINDOW_HIDDEN : SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI;
    SDL_Window* window =
        SDL_CreateWindow(options.title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, options.width,
                         options.height, SDL_WINDOW_OPENGL | flags);
    if (!window) Fail("Cannot open a window with OpenGL ES 3.0");
    if (!options.offscreen) SDL_SetWindowMinimumSize(window, kSmallestWidth, kSmallestHeight);
    return window;
}

}  // namespace

SdlWindow::Video::Video(bool offscreen) {
    KeepFreedMemory();
    if (offscreen) SDL_SetHintWithPriority(SDL_HINT_VIDEODRIVER, "offscreen", SDL_HINT_OVERRIDE);
    const bool driverWasChosen = SDL_GetHint(SDL_HINT_VIDEODRIVER) != nullptr;
#if defined(__linux__) && !defined(__ANDROID__)
    // Wayland cannot work without this folder, and its library would print a complaint of its own.
    if (!driverWasChosen && !SDL_getenv("XDG_RUNTIME_DIR")) SDL_SetHint(SDL_HINT_VIDEODRIVER, "x11,kmsdrm");
#endif
    const bool started = SDL_InitSubSystem(SDL_INIT_VIDEO) == 0;
    SDL_ResetHint(SDL_HINT_VIDEODRIVER);
    if (!started) Fail("There is no display to open a window on");

    // With no display the library falls back to drawing into memory, where nobody could see the game.
    if (!driverWasChosen && std::string_view(SDL_GetCurrentVideoDriver()) == "offscreen") {
        SDL_QuitSubSystem(SDL_INIT_VIDEO);
        throw std::runtime_error("There is no display to open a window on.");
    }
}

SdlWindow::Video::~Video() {
    // Closing the display would stop the software driver's workers under a context that is left to the end of
    // the process, and they would crash.
    if (WindowDestroyed()) return;
    SDL_QuitSubSystem(SDL_INIT_VIDEO);
}

SdlWindow::SdlWindow(const Options& options)
    : video(options.offscreen),
      window(OpenWindow(options), SDL_DestroyWindow),
      context(SDL_GL_CreateContext(window.get()), SDL_GL_DeleteContext) {
    if (!context) Fail("The graphics driver does not offer OpenGL ES 3.0");
    // The target frame rate alone sets the pace.
    SDL_GL_SetSwapInterval(0);
    device = std::make_unique<GlesDevice>();
    if (!options.offscreen) WatchForDestroyedWindow(window.get());
}

SdlWindow::~SdlWindow() {
    if (WindowDestroyed()) {
        // The software driver's workers can crash when the context of a drawable that is gone is torn down;
        // the process ends next, which frees it all anyway.
        (void)device.release();
        (void)context.release();
    }
    device.reset();
    context.reset();
    window.reset();
    AfterWindowClosed();
}

int SdlWindow::Width() const {
    int width = 0;
    SDL_GL_GetDrawableSize(window.get(), &width, nullptr);
    return width;
}

int SdlWindow::Height() const {
    int height = 0;
    SDL_GL_GetDrawableSize(window.get(), nullptr, &height);
    return height;
}

void SdlWindow::Swap() {
    // There is nothing left to show a frame in.
    if (WindowDestroyed()) return;
    SDL_GL_SwapWindow(window.get());
}

void SdlWindow::SaveScreenshot(const std::filesystem::path& file) {
    SavePng(device->ReadPixels(Width(), Height()), file);
}

void SavePng(const Picture& picture, const std::filesystem::path& file) {
    if (file.has_parent_path()) std::filesystem::create_directories(file.parent_path());
    const std::unique_ptr<SDL_Surface, void (*)(SDL_Surface*)> surface(
        SDL_CreateRGBSurfaceWithFormatFrom(const_cast<Pixel*>(picture.Pixels().data()), picture.Width(),
                                           picture.Height(), 32, picture.Width() * int(sizeof(Pixel)),
                                           SDL_PIXELFORMAT_RGBA32),
        SDL_FreeSurface);
    if (!surface || IMG_SavePNG(surface.get(), file.c_str()) != 0) Fail("Cannot write " + file.string());
}

}  // namespace hm
