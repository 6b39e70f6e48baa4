#include "app/CommandLine.h"
#include "bench/Figures.h"

int main(int argc, char** argv) {
    bool views = false;
    hm::CommandLine line("bench", "",
                         "Prints the engine's speed and memory figures, one 'name value' a line.");
    line.Switch("--views", "Also print each view's drawing figures on the error stream.", views);
    line.Parse(argc, argv);
    // First, so that its peak of memory is the town's own.
    hm::bench::MeasureGame(views);
    hm::bench::MeasureFrames();
    hm::bench::MeasurePhysics();
    hm::bench::MeasureStore();
}
