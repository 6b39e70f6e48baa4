/*
 * Reads two options from the command line, then runs the game, frame, physics and store
 * measurements one after another in the same process.
 */
#include "app/CommandLine.h"
#include "bench/Figures.h"

int main(int argc, char** argv) {
    bool views = false;
    int playSeconds = 120;
    hm::CommandLine line("bench", "",
                         "Prints the engine's speed and memory figures, one 'name value' a line.");
    line.Switch("--views", "Also print each view's drawing figures on the error stream.", views);
    line.Number("--play", "Seconds of play that the frame figures are taken from; 120 unless told.",
                playSeconds, 40);
    // Has to come before the measuring, since `MeasureGame` is handed both options.
    line.Parse(argc, argv);
    // First, so that its peak of memory is the town's own.
    hm::bench::MeasureGame(views, playSeconds);
    hm::bench::MeasureFrames();
    hm::bench::MeasurePhysics();
    hm::bench::MeasureStore();
}
