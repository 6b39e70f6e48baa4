/*
 * Runs a script against the game and reports the outcome as text and exit code. The command line
 * fills a Run, whose lines are played one after another on a Player, followed by the random play
 * if asked for. When reloads are wanted, a rehearsal on a second Player first finds out where they
 * can come. Every failure travels up as an exception, gaining the place where it happened, and
 * ends the program with code 1.
 */
#include <algorithm>

#include "autoplay/Monkey.h"
#include "autoplay/Reload.h"
#include "autoplay/Vocabulary.h"
#include "platform/core/Random.h"
#include "platform/core/Time.h"

namespace hm::autoplay {
namespace {

struct Run {
    std::vector<Line> script;
    Player::Options options;
    int reloads = 0;
    int monkeySeconds = 0;
};

/// Says where a failure happened, and takes its picture.
void Within(Player& player, const std::string& where, const std::function<void()>& work) {
    if (player.options.verbose) fmt::print("{:7.2f}  {}\n", Time::RealNow(), where);
    try {
        work();
    } catch (const StepFailure& failure) {
        if (!player.options.shots.empty()) player.DrawFrame("failure");
        // The new failure puts the place before the old text, so nested calls would read from the
        // outside in.
        Fail("{}\n    {}", where, failure.what());
    }
}

/// Plays the script once on the side to find the steps before which a reload may come, and draws among them.
std::vector<size_t> ChooseReloads(const Run& run) {
    // The rehearsal keeps the game's seed, frame rate and allowed complaints, so that it runs like
    // the real thing, but takes no pictures and prints no steps. Profile and cloud are cleared to
    // keep it away from those of the real run.
    Player::Options quiet{.game = run.options.game, .fps = run.options.fps, .allowed = run.options.allowed};
    quiet.game.profile.clear();
    quiet.game.cloud.clear();
    Player rehearsal(quiet);
    std::vector<size_t> steps;
    for (size_t i = 0; i < run.script.size(); ++i) {
        const Line& line = run.script[i];
        // Asked before the step is taken, just as Play asks, because the answer concerns the
        // moment before it.
        if (MayReloadBefore(line)) steps.push_back(i);
        Within(rehearsal, line.place + ": " + line.text, [&] { rehearsal.Take(line.words); });
    }
    RandomSequence dice(run.options.game.seed);
    // Strikes out steps at random until the wanted number is left. The rest stay in ascending
    // order, which Play relies on; if there were too few to begin with, all stay.
    while (std::ssize(steps) > run.reloads)
        steps.erase(steps.begin() + dice.Range(0, static_cast<int>(steps.size())));
    return steps;
}

void Play(const Run& run) {
    // All verbs are checked before any game starts, so a misspelt one near the end fails at once
    // and not after a long run.
    for (const Line& line : run.script) {
        if (!Verb::All().contains(line.words[0])) Fail("{}: unknown verb '{}'", line.place, line.words[0]);
    }
    const std::vector<size_t> reloadSteps = run.reloads > 0 ? ChooseReloads(run) : std::vector<size_t>();
    size_t reloaded = 0;
    Player player(run.options);
    for (size_t i = 0; i < run.script.size(); ++i) {
        const Line& line = run.script[i];
        Within(player, line.place + ": " + line.text, [&] {
            // Earlier reloads have shifted the timing; one whose moment is now unfit waits for the next.
            if (reloaded < reloadSteps.size() && reloadSteps[reloaded] <= i && MayReloadBefore(line)) {
                Reload(player);
                ++reloaded;
            }
            // A step that waits to see a text is foreseen by the one before it, whose fights may outlast it.
            const auto waitsToSee = [](const Line& step) {
                return step.words.size() > 2 && step.words[0] == "until" && step.words[1] == "shows";
            };
            // While the waiting step itself runs, the foresight set by the step before it stays in
            // force. Any other step replaces it, or clears it with null.
            if (!waitsToSee(line)) {
                const bool next = i + 1 < run.script.size() && waitsToSee(run.script[i + 1]);
                player.Foresee(next ? ShowsTerm(run.script[i + 1].words[2]) : nullptr);
            }
            player.Take(line.words);
        });
    }
    // Fewer reloads than asked for are accepted, and the closing line prints the true number; none
    // at all is a failure.
    if (run.reloads > 0 && reloaded == 0) Fail("the script has no step before which a reload may come");
    if (run.monkeySeconds > 0) {
        Within(player, "the monkey", [&] { RunMonkey(player, static_cast<float>(run.monkeySeconds)); });
    }
    // Finishing can fail like any step, so success is printed only after it.
    Within(player, "the end of the game", [&] { player.Finish(); });
    fmt::print("All {} steps passed{}{}.\n", run.script.size(),
               reloaded > 0 ? fmt::format(", with {} reloads", reloaded) : "",
               run.monkeySeconds > 0 ? ", and the monkey broke nothing" : "");
}

}  // namespace
}  // namespace hm::autoplay

int main(int argc, char** argv) {
    try {
        hm::autoplay::Run run;
        int seed = 1;
        hm::CommandLine commandLine("autoplay", "[SCRIPT] [OPTION]...",
                                    "Plays the game by a script, with no window.");
        run.options.game.AddTo(commandLine);
        commandLine.Number("--seed", "Seed the random numbers with N (1).", seed);
        commandLine.Number("--fps", "Run N frames to the second (60).", run.options.fps, 1);
        commandLine.Folder("--shots", "Write the script's screenshots to DIR.", run.options.shots);
        commandLine.Number("--reload", "Save, leave and continue before N of the steps.", run.reloads);
        commandLine.Number("--monkey", "After the script, play at random for N seconds.", run.monkeySeconds);
        commandLine.Switch("--verbose", "Print each step and the game's log.", run.options.verbose);
        const std::vector<std::string> scripts = commandLine.Parse(argc, argv, 0, 1);
        if (scripts.empty() && run.monkeySeconds == 0)
            hm::autoplay::Fail("autoplay: name a script; see autoplay --help");
        if (!scripts.empty()) run.script = hm::autoplay::ReadScript(scripts.front());
        // The game logs as it starts, before any step is taken: a script's leading `allow` steps hold from
        // then.
        for (const hm::autoplay::Line& line : run.script) {
            // Only the unbroken run of `allow` steps at the top counts. They stay in the script
            // and are taken again as ordinary steps.
            if (line.words.size() != 2 || line.words[0] != "allow") break;
            run.options.allowed.push_back(line.words[1]);
        }
        // The seed also decides which steps get the reloads, so the same seed repeats the same
        // choice for the same candidates.
        run.options.game.seed = seed;
        hm::autoplay::Play(run);
        return 0;
    } catch (const std::runtime_error& error) {
        fmt::print("{}\n", error.what());
        return 1;
    }
}
