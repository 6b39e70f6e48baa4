#include <fmt/core.h>
#include <sys/resource.h>
#include <unistd.h>

#include <algorithm>
#include <cstdlib>
#include <ctime>

#include "app/Application.h"
#include "app/Display.h"
#include "bench/Allocations.h"
#include "bench/Figures.h"
#include "game/Save/SaveManager.h"
#include "game/core/GlobalCache.h"
#include "game/core/menu/StartGame.h"
#include "platform/character/locomotion/CharacterLocomotion.h"
#include "platform/core/Time.h"
#include "platform/input/Input.h"
#include "platform/input/Key.h"
#include "platform/render/Renderer.h"
#include "platform/render/Screen.h"
#include "platform/render/SpriteBatch.h"
#include "platform/scene/Scenes.h"
#include "platform/scene/World.h"
#include "platform/store/Store.h"
#include "platform/widgets/Widgets.h"

namespace hm::bench {
namespace {

constexpr float kFrame = 1.0f / 60;
constexpr int kWidth = 1280, kHeight = 720;
constexpr int kTimedDraws = 21;
constexpr int kTrips = 10;

/// Where the busiest places are seen from: x, z and the yaw, in metres and degrees.
struct View {
    const char* name;
    float x, z, yaw;
};
constexpr View kViews[] = {
    {"camp", 0, -84, 0},       {"main-street", 0, -62, 0}, {"square", 0, 2, 0},
    {"church-nave", 0, 42, 0}, {"cemetery", -54, 45, 0},   {"laboratory-gate", 56, 32, 0},
};

double CpuSeconds() {
    timespec now{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &now);
    return double(now.tv_sec) + double(now.tv_nsec) * 1e-9;
}

double ResidentMegabytes() {
    long pages = 0, resident = 0;
    if (FILE* file = std::fopen("/proc/self/statm", "r")) {
        if (std::fscanf(file, "%ld %ld", &pages, &resident) != 2) resident = 0;
        std::fclose(file);
    }
    return double(resident) * double(sysconf(_SC_PAGESIZE)) / (1024 * 1024);
}

double PeakMegabytes() {
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    return double(usage.ru_maxrss) / 1024;
}

void RunFor(Engine& engine, float seconds) {
    for (int frame = int(std::lround(seconds / kFrame)); frame > 0; --frame) engine.RunFrame(kFrame);
}

/// Runs frames until no save pass and no hold is left, as the prescribed waits end.
void Settle(Engine& engine) {
    for (int frame = 0; frame < 2000 && (SaveManager::Instance()->IsBusy() || Time::IsHeld()); ++frame)
        engine.RunFrame(kFrame);
}

/// Lets a freshly loaded game scene start as a new run.
void BeginRun(Engine& engine) {
    RunFor(engine, 0.6f);
    if (auto* title = FindFirst<StartGame>()) title->Apply();
    Settle(engine);
}

/// Loads the game scene as a new run on "Medium" and lets it start.
void EnterNewGame(Engine& engine) {
    Provided<Store>()->Defaults().Save("Difficulty", std::string("Medium"));
    Scenes::LoadNow("Game");
    BeginRun(engine);
}

SceneObject& Body() {
    SceneObject* body = GlobalCache::Instance() ? GlobalCache::Instance()->CurrentCharacter() : nullptr;
    if (!body) throw std::runtime_error("The game scene has no player.");
    return *body;
}

void PlaceBody(const View& view) {
    auto* locomotion = Body().Get<CharacterLocomotion>();
    locomotion->SetPositionAndRotation({view.x, 0.2f, view.z}, FromEuler({0, view.yaw, 0}));
}

/// Game seconds that one second of this thread's time runs, with every creature awake.
double SimulationSpeed(Engine& engine) {
    constexpr float kSeconds = 20;
    const double start = CpuSeconds();
    RunFor(engine, kSeconds);
    return kSeconds / (CpuSeconds() - start);
}

/// The heap allocations of the median frame while the player walks down the main street.
double WalkingAllocations(Engine& engine) {
    PlaceBody(kViews[1]);
    Input& input = Use<Input>();
    input.FeedKey(*KeyNamed("W"), true);
    RunFor(engine, 1);
    std::vector<double> counts;
    for (int frame = 0; frame < 240; ++frame) {
        const long before = Allocations();
        engine.RunFrame(kFrame);
        counts.push_back(double(Allocations() - before));
    }
    input.FeedKey(*KeyNamed("W"), false);
    return Median(counts);
}

/// The slowest of a thousand frames against the median, in this thread's time, over two minutes of play that
/// walk, fight the nearest snowman and save.
double HitchRatio(Engine& engine) {
    Input& input = Use<Input>();
    std::vector<double> frames;
    const auto play = [&](float seconds) {
        for (int frame = int(std::lround(seconds / kFrame)); frame > 0; --frame) {
            const double start = CpuSeconds();
            engine.RunFrame(kFrame);
            frames.push_back(CpuSeconds() - start);
        }
    };
    PlaceBody(kViews[3]);
    input.FeedKey(*KeyNamed("W"), true);
    play(30);
    input.FeedKey(*KeyNamed("W"), false);
    input.FeedKey(*KeyNamed("1"), true);
    play(0.1f);
    input.FeedKey(*KeyNamed("1"), false);
    play(1);
    for (int shot = 0; shot < 20; ++shot) {
        input.FeedKey(Key::MouseLeft, true);
        play(0.5f);
        input.FeedKey(Key::MouseLeft, false);
        play(1);
    }
    SaveManager::Instance()->Save();
    play(60);
    std::ranges::sort(frames);
    return frames[frames.size() * 999 / 1000] / Median(frames);
}

/// One full-screen textured quad, the unit of `draw_ratio`.
class Quad {
public:
    Quad() : picture(256, 256, Pixel::From(Color{0.3f, 0.4f, 0.5f})) {
        batch.AddRect(&picture, {{0, 0}, {kWidth, kHeight}}, kWhite);
        plan.width = kWidth;
        plan.height = kHeight;
        plan.overlay = &batch;
    }

    /// The seconds that drawing it takes.
    double Seconds(GlesDevice& device) const {
        return Timed([&] {
            device.Show(plan);
            device.Finish();
        });
    }

private:
    Picture picture;
    SpriteBatch batch;
    FramePlan plan;
};

/// Reports the worst of the views: how many quads' time drawing a frame with its HUD takes, and its cost.
/// Each frame is timed next to a quad, so that both meet the machine as it is at that moment.
void MeasureDrawing(Engine& engine, Display& display, bool views) {
    GlesDevice& device = display.window.Device();
    // The title fades out over the first view; the views are of the town, so they wait until it has gone.
    for (int frame = 0; frame < 600 && FindFirst<StartGame>(); ++frame) engine.RunFrame(kFrame);
    const Quad quad;
    quad.Seconds(device);
    double worstRatio = 0;
    FrameCost worstCost;
    for (const View& view : kViews) {
        PlaceBody(view);
        RunFor(engine, 0.5f);
        FrameCost cost;
        std::vector<double> ratios;
        for (int i = 0; i < kTimedDraws; ++i) {
            engine.RunFrame(kFrame);
            const double frame = Timed([&] {
                Use<Widgets>().Draw();
                Use<Renderer>().Draw(device);
                device.Finish();
            });
            cost = Use<Renderer>().LastCost();
            ratios.push_back(frame / quad.Seconds(device));
        }
        worstRatio = std::max(worstRatio, Median(ratios));
        worstCost.drawCalls = std::max(worstCost.drawCalls, cost.drawCalls);
        worstCost.triangles = std::max(worstCost.triangles, cost.triangles);
        if (views) {
            fmt::print(stderr, "{}: draw_ratio {:.2f}, draw_calls {}, triangles {}\n", view.name,
                       Median(ratios), cost.drawCalls, cost.triangles);
        }
        // The last thing drawn was a quad, so the view is drawn once more for its picture.
        if (const char* shots = std::getenv("HOLLOWMERE_BENCH_SHOTS")) {
            Use<Widgets>().Draw();
            Use<Renderer>().Draw(device);
            display.window.SaveScreenshot(std::string(shots) + "/" + view.name + ".png");
        }
    }
    Report("draw_ratio", worstRatio);
    Report("draw_calls", worstCost.drawCalls);
    Report("triangles", worstCost.triangles);
}

}  // namespace

void MeasureGame(bool views) {
    const ScratchFolder profile;
    double menuSeconds = 0;
    std::optional<Application> game;
    std::optional<Display> display;
    menuSeconds = Timed([&] {
        game.emplace(Application::Options{.profile = profile.Path() / "profile", .offline = true}, [&] {
            display.emplace(SdlWindow::Options{.width = kWidth, .height = kHeight, .offscreen = true});
        });
        Scenes::LoadNow("Menu");
        display->RunFrame(game->engine, kFrame);
        display->window.Device().Finish();
    });
    Report("menu_seconds", menuSeconds);
    Engine& engine = game->engine;
    Use<Screen>().width = kWidth;
    Use<Screen>().height = kHeight;

    // Building the scene, and its first frame, which bakes the ways and starts the components.
    Provided<Store>()->Defaults().Save("Difficulty", std::string("Medium"));
    Report("load_seconds", Timed([&] {
               Scenes::LoadNow("Game");
               engine.RunFrame(kFrame);
           }));
    BeginRun(engine);
    MeasureDrawing(engine, *display, views);
    Report("sim_speed", SimulationSpeed(engine));
    Report("frame_allocations", WalkingAllocations(engine));
    Report("hitch_ratio", HitchRatio(engine));

    // Each trip is drawn frame by frame, as a player's is, so that the renderer lets go of what it no longer
    // shows.
    const auto show = [&](float seconds) {
        for (int frame = int(std::lround(seconds / kFrame)); frame > 0; --frame) {
            display->RunFrame(engine, kFrame);
            // An offscreen window's swap waits for nothing, and the driver would queue frames without end.
            display->window.Device().Finish();
        }
    };
    double firstTrip = 0;
    for (int trip = 0; trip < kTrips; ++trip) {
        Scenes::LoadNow("Menu");
        show(1.3f);
        EnterNewGame(engine);
        show(1.3f);
        if (trip == 0) firstTrip = ResidentMegabytes();
    }
    Report("peak_mb", PeakMegabytes());
    Report("trips_growth_mb", ResidentMegabytes() - firstTrip);
}

}  // namespace hm::bench
