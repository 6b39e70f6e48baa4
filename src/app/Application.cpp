#include "app/Application.h"

#include <future>
#include <stdexcept>

#ifdef __GLIBC__
#include <malloc.h>
#endif

#include "backends/bullet/BulletPhysics.h"
#include "backends/freetype/FreeTypeGlyphs.h"
#include "backends/json/JsonStore.h"
#include "backends/recast/RecastNavigation.h"
#include "backends/services/LocalServices.h"
#include "backends/yaml/YamlData.h"
#include "game/core/menu/SceneNames.h"
#include "platform/core/Random.h"
#include "platform/input/Bindings.h"
#include "platform/scene/Scenes.h"

namespace hm {
namespace {

constexpr std::string_view kFirstScene = "Disclaimer";

/// The data is parsed on all cores, and each worker would otherwise keep a heap of its own in which the nodes
/// that last sit among the garbage of parsing: some ten megabytes that no other thread reuses.
void ShareOneHeap() {
#ifdef __GLIBC__
    mallopt(M_ARENA_MAX, 1);
#endif
}

std::filesystem::path CloudBeside(const std::filesystem::path& profile) {
    // Appending nothing ends the path in exactly one separator, however it was written.
    return (std::filesystem::absolute(profile) / "").lexically_normal().parent_path() += "-cloud";
}

void LoadData(const std::filesystem::path& folder) {
    Library& library = Use<Library>();
    AddYamlFolder(library, std::filesystem::weakly_canonical(folder));
    // After a file that could not be parsed, most other mistakes would only be its echoes.
    if (library.problems.Lines().empty()) {
        Scenes::CheckAllData();
        CheckBindings(library.problems);
        std::vector<std::string_view> loaded{kFirstScene};
        loaded.insert(loaded.end(), SceneNames::kAll.begin(), SceneNames::kAll.end());
        for (const std::string_view scene : loaded) {
            if (!Scenes::Exists(scene))
                library.problems.Add({std::make_shared<const std::string>(library.folder.string()), 0},
                                     fmt::format("scene {}", scene),
                                     "missing, and the game loads it by name");
        }
    }
    std::string report;
    for (const std::string& line : library.problems.Lines()) report += (report.empty() ? "" : "\n") + line;
    if (!report.empty()) throw std::runtime_error(report);
}

}  // namespace

void Application::Options::AddTo(CommandLine& commandLine) {
    commandLine.Folder("--profile", "Keep saves and settings in DIR.", profile);
    commandLine.Folder("--data", "Read the game data from DIR.", data);
    commandLine.Folder("--cloud", "Use DIR as the cloud; profiles that share it act as one player's devices.",
                       cloud);
    commandLine.Switch("--offline", "Make sign-in, cloud, analytics and advertising unavailable.", offline);
}

Application::Application(const Options& options, const std::function<void()>& alongside) {
    ShareOneHeap();
    Random::Seed(options.seed);
    // A profile that takes nothing, or that another game has open, is said at once, on the first screen,
    // and the game goes on without it.
    Store& profile = Provide(options.disk ? std::make_unique<Store>(options.profile, options.disk(),
                                                                    std::make_unique<JsonStoreFormat>())
                                          : OpenStore(options.profile));
    profile.Claim();
    profile.TestWriting();
    Provide<NavigationBackend>(std::make_unique<RecastNavigation>());
    Provide(MakeFreeTypeGlyphs(InstallFolder() / "fonts"));
    Provide(MakeBulletPhysics());
    ProvideLocalServices(options.cloud.empty() ? CloudBeside(options.profile) : options.cloud,
                         options.offline);
    if (!alongside) {
        LoadData(options.data);
        return;
    }
    // Should `alongside` throw, the future waits for the data before the engine is taken down.
    std::future<void> loaded = std::async(std::launch::async, [&] { LoadData(options.data); });
    alongside();
    loaded.get();
}

void Application::LoadFirstScene() {
    if (!Scenes::LoadNow(kFirstScene)) throw std::runtime_error("The game data lacks its first scene.");
}

}  // namespace hm
