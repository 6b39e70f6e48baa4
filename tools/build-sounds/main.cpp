/*
 * Loads the clip recipes below a data folder and writes each clip's takes as WAV files. Up to four
 * threads draw clips from a shared counter, and `Build` skips a clip whose stored note matches its
 * recipe. The exit code is 0 on success, 1 for problems in the data or a failed clip, and 2 for
 * wrong usage.
 */
#include <fmt/core.h>

#include <atomic>
#include <fstream>
#include <thread>

#include "Synthesiser.h"
#include "backends/yaml/YamlData.h"
#include "platform/audio/Wav.h"
#include "platform/core/Engine.h"

namespace hm {
namespace {

constexpr const char* kUsage =
    "Usage: build-sounds DATA FOLDER\n"
    "Makes the clips of the recipes below DATA in FOLDER. Clips whose recipe is unchanged are left alone.\n";

/// The node on one line, without comments or layout.
std::string Flatten(const Node& node) {
    std::string text = node.Text();
    for (const Node& item : node.Items()) text += "[" + Flatten(item) + "]";
    for (const auto& [key, value] : node.Entries()) text += "{" + key.Text() + ":" + Flatten(value) + "}";
    return text;
}

/// Beside its takes lies a note of the recipe that they were made from.
bool Build(const AudioClip& clip, const std::filesystem::path& folder) {
    const std::filesystem::path note = folder / (clip.Name() + ".recipe");
    const std::string recipe = Flatten(clip.Source());
    std::ifstream earlier(note);
    // A note that cannot be opened reads as empty and so does not match. Only the recipe is
    // compared: after a change to the synthesiser the notes have to go before the clips are made
    // anew.
    if (std::string(std::istreambuf_iterator<char>(earlier), {}) == recipe) return true;

    for (int take = 0; take < clip.Recipe().takes; ++take) {
        const std::filesystem::path file = folder / clip.FileName(take);
        if (!WriteWav(file, synth::Synthesise(clip, take), 1)) {
            fmt::print(stderr, "error: cannot write {}\n", file.string());
            return false;
        }
    }
    // Written only after every take succeeded, so a clip that failed is tried again next time.
    return (std::ofstream(note) << recipe).flush().good();
}

int BuildAll(const std::filesystem::path& data, const std::filesystem::path& folder) {
    const Engine engine;
    Library& library = Use<Library>();
    AddYamlFolder(library, data);
    const std::vector<const AudioClip*> clips = AllAssets<AudioClip>();
    for (const std::string& problem : library.problems.Lines()) fmt::print(stderr, "error: {}\n", problem);
    if (!library.problems.Lines().empty()) return 1;

    std::error_code ignored;
    std::filesystem::create_directories(folder, ignored);
    std::atomic<size_t> next = 0;
    std::atomic<bool> failed = false;
    // `hardware_concurrency` may return 0 when the number is unknown.
    std::vector<std::jthread> workers(std::clamp(std::thread::hardware_concurrency(), 1u, 4u));
    for (std::jthread& worker : workers) {
        worker = std::jthread([&] {
            for (size_t i = next++; i < clips.size(); i = next++) {
                if (!Build(*clips[i], folder)) failed = true;
            }
        });
    }
    // Destroying a `jthread` joins it, so all clips are done before `failed` is read and the
    // captured locals go.
    workers.clear();
    return failed;
}

}  // namespace
}  // namespace hm

int main(int count, char** arguments) {
    if (count == 3) return hm::BuildAll(arguments[1], arguments[2]);
    fmt::print(stderr, "{}", hm::kUsage);
    return 2;
}
