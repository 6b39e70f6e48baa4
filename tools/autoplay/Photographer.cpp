/*
 * Draws frames through an offscreen Display and saves each picture once its frame has run. A
 * headless build compiles the same interface, but every RunFrame fails.
 */
#include "autoplay/Photographer.h"

#ifdef HOLLOWMERE_HEADLESS
#include "autoplay/Words.h"
#else
#include "app/Display.h"
#endif

namespace hm::autoplay {

#ifdef HOLLOWMERE_HEADLESS

struct Photographer::Equipment {};

Photographer::Photographer(int, int) {}

void Photographer::RunFrame(Engine&, float, const std::filesystem::path&) {
    Fail("this build cannot draw");
}

#else

struct Photographer::Equipment : Display {
    using Display::Display;
};

Photographer::Photographer(int width, int height)
    : equipment(std::make_unique<Equipment>(
          SdlWindow::Options{.width = width, .height = height, .offscreen = true})) {}

void Photographer::RunFrame(Engine& engine, float seconds, const std::filesystem::path& file) {
    equipment->RunFrame(engine, seconds);
    equipment->window.SaveScreenshot(file);
}

#endif

// Defined here because the unique_ptr can delete Equipment only where its type is complete, hence
// also the empty headless struct.
Photographer::~Photographer() = default;

}  // namespace hm::autoplay
