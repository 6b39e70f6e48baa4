/*
 * Starts the game from its command line and runs frames until the engine asks to quit or the event
 * pump returns false. The options are filled with defaults, overridden by the arguments and then
 * handed to `Play`, which sets up the engine, window, sound and browser before it loads the first
 * scene.
 */
#include <fmt/core.h>

#include <chrono>
#include <optional>
#include <random>
#include <thread>

#include "app/Application.h"
#include "app/Display.h"
#include "backends/sdl/SdlAudio.h"
#include "backends/sdl/SdlBrowser.h"
#include "backends/sdl/SdlEvents.h"
#include "platform/core/Time.h"
#include "platform/inventory/items/ItemIcons.h"

namespace hm {
namespace {

using Clock = std::chrono::steady_clock;

std::tm LocalTime() {
    const std::time_t now = std::time(nullptr);
    std::tm local{};
    localtime_r(&now, &local);
    return local;
}

void Play(const Application::Options& options) {
    std::optional<Display> display;
    // The window opens inside this constructor, while the data loads, so `display` is filled only
    // once it returns. Declared first, it also outlives the engine.
    Application application(options, [&] { display.emplace(SdlWindow::Options{.title = "Hollowmere 2"}); });
    Engine& engine = application.engine;
    SdlEvents events(display->window);
    Provide(std::make_unique<SdlAudio>(InstallFolder() / "sounds"));
    Provide<Browser>(std::make_unique<SdlBrowser>());
    Time::SetWallClock(LocalTime);
    Application::LoadFirstScene();
    Use<ItemIcons>().PaintAhead();

    Clock::time_point previous = Clock::now();
    Clock::time_point due = previous;
    while (!engine.QuitRequested() && events.Pump(Use<Input>())) {
        const Clock::time_point now = Clock::now();
        display->RunFrame(engine, std::chrono::duration<float>(now - previous).count());
        display->window.Swap();
        previous = now;
        // Counted from when the frame was due, so that oversleeping does not add up; but lost time stays
        // lost.
        const auto period =
            std::chrono::nanoseconds(std::chrono::seconds(1)) / std::max(engine.targetFrameRate, 1);
        // With a period of 20 ms, a frame due at 20 that starts at 21 makes the next due at 40,
        // not 41. After a stall, with 40 due but 100 reached, `due` becomes 100 and the sleep ends
        // at once, without a burst of frames to catch up.
        due = std::max(due + period, now);
        std::this_thread::sleep_until(due);
    }
}

}  // namespace
}  // namespace hm

int main(int argc, char** argv) {
    try {
        hm::Application::Options options{.profile = hm::UserFolder() / "profile",
                                         .seed = std::random_device()()};
        hm::CommandLine commandLine("hollowmere", "[OPTION]...", "Plays Hollowmere 2.");
        options.AddTo(commandLine);
        commandLine.Parse(argc, argv);
        hm::Play(options);
        return 0;
    } catch (const std::runtime_error& error) {
        fmt::print(stderr, "{}\n", error.what());
        return 1;
    }
}
