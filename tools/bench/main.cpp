#include "app/CommandLine.h"
#include "bench/Figures.h"

int main(int argc, char** argv) {
    hm::CommandLine("bench", "", "Prints the engine's speed and memory figures, one 'name value' a line.")
        .Parse(argc, argv);
    // First, so that its peak of memory is the town's own.
    hm::bench::MeasureGame();
    hm::bench::MeasureFrames();
    hm::bench::MeasurePhysics();
    hm::bench::MeasureStore();
}
