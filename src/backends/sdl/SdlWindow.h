#pragma once

#include <filesystem>
#include <memory>
#include <string>

#include "backends/gles/GlesDevice.h"

struct SDL_Window;

namespace hm {

/// A window with an OpenGL ES 3.0 context, and the device that draws into it.
class SdlWindow {
public:
    struct Options {
        std::string title;
        int width = 1280, height = 720;
        bool offscreen = false;  ///< Draws into memory at a fixed size and needs no display.
    };

    /// Throws `std::runtime_error` with one line for the player when there is no display or no OpenGL ES 3.0.
    explicit SdlWindow(const Options& options);
    ~SdlWindow();

    GlesDevice& Device() { return *device; }
    SDL_Window* Handle() const { return window.get(); }
    /// In pixels, which on a dense display are more than the window's own units.
    int Width() const;
    int Height() const;

    /// Shows the frame that was drawn.
    void Swap();
    /// Writes the frame that was drawn and not yet swapped as a PNG file.
    void SaveScreenshot(const std::filesystem::path& file);

private:
    struct Video {
        explicit Video(bool offscreen);
        ~Video();
    };

    Video video;
    std::unique_ptr<SDL_Window, void (*)(SDL_Window*)> window;
    std::unique_ptr<void, void (*)(void*)> context;
    std::unique_ptr<GlesDevice> device;
};

/// Makes the file's folder if need be; throws `std::runtime_error` when the file cannot be written.
void SavePng(const Picture& picture, const std::filesystem::path& file);

}  // namespace hm
