/*
 * Builds the whole application once on a scratch profile and turns the result into an exit code: 0
 * if that succeeds, 1 with the message if it throws.
 */
#include <fmt/core.h>

#include "app/Application.h"

int main(int argc, char** argv) {
    const hm::CommandLine commandLine("check-data", "[DIR]",
                                      "Names the place of every mistake in the game data.");
    const std::vector<std::string> folders = commandLine.Parse(argc, argv, 0, 1);
    try {
        const hm::ScratchFolder profile;
        hm::Application::Options options{.profile = profile.Path()};
        if (!folders.empty()) options.data = folders.front();
        // Constructing it is the whole check; the object isn't used afterwards.
        const hm::Application application(options);
        fmt::print("The game data is sound.\n");
        return 0;
    } catch (const std::runtime_error& mistakes) {
        fmt::print("{}\n", mistakes.what());
        return 1;
    }
}
