#include <fmt/core.h>
#include <sys/resource.h>
#include <unistd.h>

#include <algorithm>
#include <cstdlib>
#include <utility>

#include "app/Application.h"
#include "app/Display.h"
#include "backends/sdl/SdlSvgRasteriser.h"
#include "bench/Allocations.h"
#include "bench/Figures.h"
#include "bench/Town.h"
#include "game/Save/SaveManager.h"
#include "game/core/menu/StartGame.h"
#include "game/world/doors/Door.h"
#include "platform/character/health/Health.h"
#include "platform/input/Input.h"
#include "platform/input/Key.h"
#include "platform/inventory/ItemPickup.h"
#include "platform/inventory/items/ItemIcons.h"
#include "platform/render/Renderer.h"
#include "platform/render/Screen.h"
#include "platform/scene/Scenes.h"
#include "platform/scene/World.h"
#include "platform/store/Store.h"
#include "platform/widgets/Widgets.h"

namespace hm::bench {

void MeasureDrawing(Engine& engine, Display& display, bool views);

namespace {

constexpr int kTrips = 10;
constexpr int kCrowd = 100;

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

/// One whole frame as the game's loop runs it on a 1280x720 screen: the simulation, then the drawing, until
/// the driver has finished it.
void DrawnFrame(Engine& engine, GlesDevice& device) {
    Use<Screen>().width = kWidth;
    Use<Screen>().height = kHeight;
    engine.RunFrame(kFrame);
    Use<Widgets>().Draw();
    Use<Renderer>().Draw(device);
    device.Finish();
}

/// Lets a freshly loaded game scene start as a new run. With a device, each frame is drawn, as the game's
/// loop draws those behind the title.
void BeginRun(Engine& engine, GlesDevice* device = nullptr) {
    const std::function<void()> frame = [&] {
        device ? DrawnFrame(engine, *device) : engine.RunFrame(kFrame);
    };
    for (int i = int(std::lround(0.6f / kFrame)); i > 0; --i) frame();
    if (auto* title = FindFirst<StartGame>()) title->Apply();
    Settle(engine, frame);
}

/// Loads the game scene as a new run on "Medium" and lets it start.
void EnterNewGame(Engine& engine, GlesDevice* device = nullptr) {
    Provided<Store>()->Defaults().Save("Difficulty", std::string("Medium"));
    Scenes::LoadNow("Game");
    BeginRun(engine, device);
}

/// Game seconds that one second of this thread's time runs, with every creature awake.
double SimulationSpeed(Engine& engine) {
    constexpr float kSeconds = 20;
    const double start = ThreadSeconds();
    RunFor(engine, kSeconds);
    return kSeconds / (ThreadSeconds() - start);
}

/// The heap allocations of the median frame while the player walks down the main street.
double WalkingAllocations(Engine& engine) {
    PlaceBody(0, -62, 0);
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

/// The main thread's median milliseconds of a whole drawn frame while a hundred snowmen hunt the player in
/// the square, in front of it.
double CrowdMainMilliseconds(Engine& engine, GlesDevice& device, bool views) {
    PlaceBody(0, 2, 0);
    Body().Get<Health>()->SetInvincible(true);
    std::vector<SceneObject*> hunters = SpawnHunters(kCrowd, 6, 16, 100);
    RunFor(engine, 0.3f);
    std::vector<double> frames, simulation, drawCalls, triangles;
    for (int frame = 0; frame < 120; ++frame) {
        const Cost simulated = Measured([&] { engine.RunFrame(kFrame); });
        const Cost drawn = Measured([&] {
            Use<Widgets>().Draw();
            Use<Renderer>().Draw(device);
            device.Finish();
        });
        frames.push_back((simulated.thread + drawn.thread) * 1000);
        simulation.push_back(simulated.thread * 1000);
        drawCalls.push_back(Use<Renderer>().LastCost().drawCalls);
        triangles.push_back(Use<Renderer>().LastCost().triangles);
    }
    if (const char* shots = std::getenv("HOLLOWMERE_BENCH_SHOTS"))
        SavePng(device.ReadPixels(kWidth, kHeight), fmt::format("{}/crowd.png", shots));
    if (views) {
        fmt::print(stderr,
                   "crowd: simulation {:.2f} ms of the main thread's {:.2f}, draw_calls {}, triangles {}\n",
                   Median(simulation), Median(frames), Median(drawCalls), Median(triangles));
    }
    DestroyAll(hunters);
    Body().Get<Health>()->SetInvincible(false);
    engine.RunFrame(kFrame);
    return Median(std::move(frames));
}

template <class T>
T* Nearest(Vec3 to, const std::function<bool(const T&)>& fits) {
    T* best = nullptr;
    for (T* candidate : FindAll<T>()) {
        if (!fits(*candidate)) continue;
        if (!best || distance(candidate->Object().Position(), to) < distance(best->Object().Position(), to))
            best = candidate;
    }
    return best;
}

/// Stands the player a step short of `object`, looking at it.
void StepUpTo(const SceneObject& object) {
    const Vec3 at = object.Position();
    const Vec3 from = Body().Position();
    Vec3 away = Vec3(from.x - at.x, 0, from.z - at.z);
    away = length(away) > 0.01f ? normalize(away) : Vec3(0, 0, -1);
    const Vec3 stand = at + away * 1.2f;
    PlaceBody(stand.x, stand.z, degrees(std::atan2(-away.x, -away.z)));
}

/// Two minutes of real play, every frame drawn and timed as the loop runs it: a walk from the camp up the
/// main street, a fight with eight snowmen, a save, a pickup, a door, and a walk on. `seconds` shortens the
/// walks for a quick look. Prints the figures of the drawn frames, in the process's time and on the wall
/// clock.
void MeasureHitches(Engine& engine, GlesDevice& device, float seconds, bool views) {
    Input& input = Use<Input>();
    std::vector<double> cpu, wall;
    struct Frame {
        double cpu, wall;
        const char* during;
        int drawCalls, triangles;
    };
    std::vector<Frame> frames;
    const char* during = "walk";
    // What the player sets off at the start of the next frame, as a press would, timed within that frame.
    std::function<void()> due;
    int shotsLeft = 4;
    const std::size_t programsBefore = device.ProgramCount();
    const auto play = [&](float length) {
        for (int frame = int(std::lround(length / kFrame)); frame > 0; --frame) {
            const Cost cost = Measured([&] {
                if (due) std::exchange(due, {})();
                DrawnFrame(engine, device);
            });
            cpu.push_back(cost.process);
            wall.push_back(cost.wall);
            frames.push_back({cost.process, cost.wall, during, Use<Renderer>().LastCost().drawCalls,
                              Use<Renderer>().LastCost().triangles});
            if (const char* shots = std::getenv("HOLLOWMERE_BENCH_SHOTS");
                shots && cpu.size() > 120 && shotsLeft > 0 &&
                cost.process > 2.5 * Median(std::vector(cpu.end() - 120, cpu.end()))) {
                --shotsLeft;
                SavePng(device.ReadPixels(kWidth, kHeight), fmt::format("{}/slow-{}.png", shots, cpu.size()));
            }
        }
    };
    const auto press = [&](Key key) {
        input.FeedKey(key, true);
        play(0.1f);
        input.FeedKey(key, false);
    };
    const float walk = seconds / 4;

    // From the camp up the main street, so that the fight takes place in the open, not against a wall.
    PlaceBody(0, -84, 0);
    input.FeedKey(*KeyNamed("W"), true);
    play(walk);
    input.FeedKey(*KeyNamed("W"), false);

    during = "fight";
    if (views)
        fmt::print(stderr, "the fight is at {:.0f}, {:.0f}\n", Body().Position().x, Body().Position().z);
    Body().Get<Health>()->SetInvincible(true);
    std::vector<SceneObject*> fighters = SpawnHunters(8, 8, 14, 60);
    press(*KeyNamed("1"));
    play(1);
    for (int shot = 0; shot < 20; ++shot) {
        input.FeedKey(Key::MouseLeft, true);
        play(0.5f);
        input.FeedKey(Key::MouseLeft, false);
        play(0.5f);
    }
    DestroyAll(fighters);
    Body().Get<Health>()->SetInvincible(false);

    during = "save";
    due = [] { SaveManager::Instance()->Save(); };
    play(5);

    const SceneObject& body = Body();
    if (ItemPickup* pickup = Nearest<ItemPickup>(body.Position(), [&](const ItemPickup& candidate) {
            return candidate.Object().IsActive() && candidate.CanBeTakenBy(body);
        })) {
        during = "pickup";
        StepUpTo(pickup->Object());
        play(0.5f);
        due = [pickup] { pickup->GiveTo(Body()); };
    }
    play(5);
    if (Door* door = Nearest<Door>(body.Position(), [](const Door& candidate) {
            return candidate.Object().IsActive() && !candidate.IsLocked() && !candidate.DoorIsOpen();
        })) {
        during = "door";
        StepUpTo(door->Object());
        play(0.5f);
        due = [door] { door->Interact(Body()); };
    }
    play(5);

    during = "walk on";
    input.FeedKey(*KeyNamed("W"), true);
    play(std::max(seconds - walk - 39.f, 1.f));
    input.FeedKey(*KeyNamed("W"), false);

    if (views) {
        std::ranges::sort(frames, std::greater{}, &Frame::cpu);
        fmt::print(stderr, "slowest drawn frames, in the process's CPU ms and wall ms:");
        for (const Frame& frame : std::span(frames).first(std::min<std::size_t>(frames.size(), 10)))
            fmt::print(stderr, " {:.1f}/{:.1f} ({}, {} draws, {} triangles)", frame.cpu * 1000,
                       frame.wall * 1000, frame.during, frame.drawCalls, frame.triangles);
        fmt::print(stderr, "\nprograms made during the play: {}\n", device.ProgramCount() - programsBefore);
    }
    std::ranges::sort(cpu);
    std::ranges::sort(wall);
    const auto at = [](const std::vector<double>& frames, int perThousand) {
        return frames[frames.size() * std::size_t(perThousand) / 1000];
    };
    Report("hitch_ratio", at(cpu, 999) / Median(cpu));
    Report("hitch_wall_ratio", at(wall, 999) / Median(wall));
    Report("frame_median_ms", Median(wall) * 1000);
    Report("frame_p99_ms", at(wall, 990) * 1000);
    Report("frame_p999_ms", at(wall, 999) * 1000);
    Report("frame_worst_ms", wall.back() * 1000);
    Report("frame_cpu_median_ms", Median(cpu) * 1000);
    Report("frame_cpu_p999_ms", at(cpu, 999) * 1000);
}

}  // namespace

void MeasureGame(bool views, int playSeconds) {
    const ScratchFolder profile;
    double menuSeconds = 0;
    std::optional<Application> game;
    std::optional<Display> display;
    menuSeconds = Timed([&] {
        game.emplace(Application::Options{.profile = profile.Path() / "profile", .offline = true}, [&] {
            display.emplace(SdlWindow::Options{.width = kWidth, .height = kHeight, .offscreen = true});
        });
        Scenes::LoadNow("Menu");
        Provide<SvgRasteriser>(std::make_unique<SdlSvgRasteriser>());
        Use<Screen>().width = kWidth;
        Use<Screen>().height = kHeight;
        game->engine.RunFrame(kFrame);
        Use<Widgets>().Draw();
        Use<Renderer>().Draw(display->window.Device());
        display->window.Device().Finish();
    });
    Report("menu_seconds", menuSeconds);
    Engine& engine = game->engine;
    GlesDevice& device = display->window.Device();

    // Building the scene, and its first frame, which bakes the ways and starts the components.
    Provided<Store>()->Defaults().Save("Difficulty", std::string("Medium"));
    Report("load_seconds", Timed([&] {
               Scenes::LoadNow("Game");
               engine.RunFrame(kFrame);
           }));
    // Its first drawn frame makes whatever the device has not yet made ahead, as the player waits for the
    // load.
    const double firstFrame = Timed([&] { DrawnFrame(engine, device); });
    if (views) {
        fmt::print(stderr, "the game's first drawn frame: {:.3f} s, {} programs made by then\n", firstFrame,
                   device.ProgramCount());
    }
    // As the game does from its first scene on; here from after the load, which a player reaches only once
    // the start-up screens have run a few hundred frames.
    Use<ItemIcons>().PaintAhead();
    BeginRun(engine);

    // Each trip is drawn frame by frame, as a player's is, so that the renderer lets go of what it no longer
    // shows.
    const auto show = [&](float seconds) {
        for (int frame = int(std::lround(seconds / kFrame)); frame > 0; --frame) DrawnFrame(engine, device);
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

    // What follows crowds the town with snowmen and draws on a phone's screen too, and the heap keeps what it
    // once had, so the town's own memory is taken before.
    MeasureDrawing(engine, *display, views);
    // The views end with the ending, which leaves the town in ruins.
    EnterNewGame(engine);
    Report("sim_speed", SimulationSpeed(engine));
    Report("frame_allocations", WalkingAllocations(engine));
    Report("crowd_main_ms", CrowdMainMilliseconds(engine, device, views));
    EnterNewGame(engine, &device);
    MeasureHitches(engine, device, float(playSeconds), views);
}

}  // namespace hm::bench
