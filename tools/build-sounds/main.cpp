#include <fmt/core.h>

#include <cstdio>
#include <stdexcept>

#include "Synthesiser.h"
#include "platform/audio/Wav.h"

int main(int count, char** arguments) {
    if (count != 3) {
        std::fputs("Usage: build-sounds RECIPES FOLDER\nReplaces the clips in FOLDER by those of the recipes.\n",
                   stderr);
        return 2;
    }
    try {
        const std::vector<hm::synth::Recipe> recipes = hm::synth::ReadRecipes(arguments[1]);
        const std::filesystem::path folder = arguments[2];
        std::filesystem::create_directories(folder);
        for (const auto& entry : std::filesystem::directory_iterator(folder)) {
            if (entry.path().extension() == ".wav") std::filesystem::remove(entry);
        }
        for (const hm::synth::Recipe& recipe : recipes) {
            const std::filesystem::path file = folder / (recipe.name + ".wav");
            if (!hm::WriteWav(file, hm::synth::Synthesise(recipe), 1)) {
                throw std::runtime_error("cannot write " + file.string());
            }
        }
    } catch (const std::exception& error) {
        fmt::print(stderr, "{}\n", error.what());
        return 1;
    }
}
