#include "autoplay/Player.h"
#include "autoplay/Vocabulary.h"
#include "platform/core/Time.h"

namespace hm::autoplay {
namespace {

int Play(const std::filesystem::path& file, const Player::Options& options) {
    const std::vector<Line> script = ReadScript(file);
    for (const Line& line : script) {
        if (!Verb::All().contains(line.words[0])) Fail("{}: unknown verb '{}'", line.place, line.words[0]);
    }
    Player player(options);
    for (const Line& line : script) {
        if (options.verbose) fmt::print("{:7.2f}  {}\n", Time::RealNow(), line.text);
        try {
            player.Take(line.words);
        } catch (const StepFailure& failure) {
            fmt::print("{}: {}\n    {}\n", line.place, line.text, failure.what());
            if (!options.shots.empty()) player.DrawFrame("failure");
            return 1;
        }
    }
    fmt::print("{}: all {} steps passed\n", file.filename().string(), script.size());
    return 0;
}

}  // namespace
}  // namespace hm::autoplay

int main(int argc, char** argv) {
    try {
        hm::autoplay::Player::Options options;
        int seed = 1;
        hm::CommandLine commandLine("autoplay", "SCRIPT [OPTION]...",
                                    "Plays the game by a script, with no window.");
        options.game.AddTo(commandLine);
        commandLine.Number("--seed", "Seed the random numbers with N (1).", seed);
        commandLine.Number("--fps", "Run N frames to the second (60).", options.fps, 1);
        commandLine.Folder("--shots", "Write the script's screenshots to DIR.", options.shots);
        commandLine.Switch("--verbose", "Print each step and the game's log.", options.verbose);
        const std::vector<std::string> scripts = commandLine.Parse(argc, argv, 1, 1);
        options.game.seed = seed;
        return hm::autoplay::Play(scripts.front(), options);
    } catch (const std::runtime_error& error) {
        fmt::print(stderr, "{}\n", error.what());
        return 1;
    }
}
