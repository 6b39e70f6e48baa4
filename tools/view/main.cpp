/*
 * Turns the command line into one call on the viewer. The first word picks the kind of picture and
 * the rest are names or, for a scene, a name followed by poses. Parsing fills both option structs,
 * so it has to come before the application and viewer are built from them.
 */
#include <fmt/core.h>

#include "view/Viewer.h"

int main(int argc, char** argv) {
    constexpr std::size_t kMostArguments = 200;
    // Declared before the application, so it is destroyed after it.
    const hm::ScratchFolder profile;
    hm::Application::Options game{.profile = profile.Path()};
    hm::Viewer::Options options;
    hm::CommandLine commandLine("view", "scene NAME [x,y,z,yaw[,pitch]]... | model|template|icon NAME...",
                                "Writes pictures of game data and prints what they cost to draw.");
    game.AddTo(commandLine);
    commandLine.Folder("--out", "Write the pictures into DIR (shots).", options.out);
    commandLine.Number("--width", "Of each picture, in pixels.", options.width, 16);
    commandLine.Number("--height", "Of each picture, in pixels.", options.height, 16);
    commandLine.Number("--seconds", "Let the game run this long first.", options.seconds);
    commandLine.Number("--quality", "The quality level.", options.quality);
    commandLine.Number("--fog", "See this many times as far from a pose.", options.fog, 1);
    commandLine.Number("--yaw", "Walk this many degrees round a model or template.", options.yaw);
    commandLine.Switch("--night", "Show models and templates by moonlight.", options.night);
    commandLine.Switch("--shadows", "Switch the sun's shadows on.", options.shadows);
    commandLine.Switch("--time", "Also print how long a frame takes to draw.", options.timed);
    // At least two words are asked for, the kind and one name, which is what makes subspan(1) and
    // names[0] valid below.
    const std::vector<std::string> words = commandLine.Parse(argc, argv, 2, kMostArguments);
    const std::span<const std::string> names = std::span(words).subspan(1);

    try {
        hm::Application application(game);
        // The viewer keeps a reference to the engine, so the application must outlive it; the
        // order of declaration sees to that.
        hm::Viewer viewer(options, application.engine);
        if (words[0] == "scene") {
            // With "scene NAME" alone the poses are empty, which selects the scene's own camera.
            viewer.ShowScene(names[0], names.subspan(1));
        } else if (words[0] == "model" || words[0] == "template") {
            viewer.ShowThings(names, words[0] == "template");
        } else if (words[0] == "icon") {
            viewer.ShowIcons(names);
        } else {
            throw std::runtime_error("Name what to show: scene, model, template or icon.");
        }
        return 0;
    } catch (const std::runtime_error& failure) {
        fmt::print(stderr, "{}\n", failure.what());
        return 1;
    }
}
