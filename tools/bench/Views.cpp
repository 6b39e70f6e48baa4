#include <fmt/core.h>

#include <algorithm>
#include <cstdlib>

#include "bench/Figures.h"
#include "bench/Town.h"
#include "game/core/END.h"
#include "game/core/menu/StartGame.h"
#include "game/core/settings/QualityManager.h"
#include "platform/character/health/Health.h"
#include "platform/input/Input.h"
#include "platform/input/Key.h"
#include "platform/render/Quality.h"
#include "platform/render/Renderer.h"
#include "platform/render/Screen.h"
#include "platform/render/SpriteBatch.h"
#include "platform/scene/World.h"
#include "platform/store/Store.h"
#include "platform/widgets/Widgets.h"

namespace hm::bench {
namespace {

constexpr int kTimedFrames = 15;

/// Where the costliest places are seen from: x, z and the yaw, in metres and degrees, and what goes on there.
struct View {
    enum class Scene { Still, Hunters, Fight, Ending };

    const char* name;
    float x, z, yaw;
    Scene scene = Scene::Still;
    int hunters = 0;
};
constexpr View kViews[] = {
    {"camp", 0, -84, 0},
    {"main-street", 0, -62, 0},
    {"square", 0, 2, 0},
    {"church-nave", 0, 42, 0},
    {"cemetery", -54, 45, 0},
    {"laboratory-gate", 56, 32, 0},
    {"house-inside", -12.5f, -55, 20},
    {"nave-hunt", 0, 43, 0, View::Scene::Hunters, 6},
    {"laboratory", 56, 63, 0},
    {"fight", 0, -40, 0, View::Scene::Fight, 25},
    // Last, since the town is not the same after it.
    {"ending", 30, 20, 0, View::Scene::Ending},
};

/// One full-screen textured quad at 1280x720, the unit of the drawing figures.
class Quad {
public:
    Quad() : picture(256, 256, Pixel::From(Color{0.3f, 0.4f, 0.5f})) {
        batch.AddRect(&picture, {{0, 0}, {kWidth, kHeight}}, kWhite);
        plan.width = kWidth;
        plan.height = kHeight;
        plan.overlay = &batch;
    }

    Cost Draw(GlesDevice& device) const {
        return Measured([&] {
            device.Show(plan);
            device.Finish();
        });
    }

private:
    Picture picture;
    SpriteBatch batch;
    FramePlan plan;
};

void SetQuality(int level) {
    Use<Quality>().SetLevel(level);
    Provided<Store>()->Defaults().Save("QualityLevel", level);
    QualityManager::OnChangeQuality.Raise();
}

void SetScreen(int width, int height) {
    Use<Screen>().width = width;
    Use<Screen>().height = height;
}

/// Draws the frame that the engine last ran, HUD and all, at the screen's size.
Cost DrawFrame(GlesDevice& device) {
    return Measured([&] {
        Use<Widgets>().Draw();
        Use<Renderer>().Draw(device);
        device.Finish();
    });
}

/// The same on a phone's screen, which the window stands for.
Cost DrawPhoneFrame(GlesDevice& device) {
    SetScreen(kPhoneWidth, kPhoneHeight);
    device.DrawOffscreen(kPhoneWidth, kPhoneHeight);
    const Cost cost = DrawFrame(device);
    device.DrawToWindow();
    SetScreen(kWidth, kHeight);
    return cost;
}

/// One view at one quality level on both screens, over the quads drawn beside it.
struct Figures {
    std::vector<double> cpu, wall, phoneCpu, phoneWall, phoneFrameMs;
    FrameCost cost;
};

struct Result {
    const View* view;
    int level;
    double cpu, wall, phone, phoneWall, phoneFrameMs;
    FrameCost cost;
};

/// Sets up what the view shows and returns what must go once it has been measured.
std::vector<SceneObject*> Stage(Engine& engine, const View& view) {
    PlaceBody(view.x, view.z, view.yaw);
    std::vector<SceneObject*> staged;
    Input& input = Use<Input>();
    switch (view.scene) {
        case View::Scene::Still: break;
        case View::Scene::Hunters: staged = SpawnHunters(view.hunters, 5, 11, 60); break;
        case View::Scene::Fight:
            staged = SpawnHunters(view.hunters, 7, 14, 80);
            input.FeedKey(*KeyNamed("1"), true);
            RunFor(engine, 0.1f);
            input.FeedKey(*KeyNamed("1"), false);
            break;
        case View::Scene::Ending:
            END::Instance()->StartBoom();
            // The blast goes off four seconds and a half in, and fills the view for three.
            RunFor(engine, 4.4f);
            break;
    }
    RunFor(engine, 0.5f);
    return staged;
}

}  // namespace

/// Measures every view at every quality level on both screens. Each frame is drawn next to a quad, so that
/// both meet the machine in the same state, and the median of their ratios is taken. Prints the worst at the
/// default level.
void MeasureDrawing(Engine& engine, Display& display, bool views) {
    GlesDevice& device = display.window.Device();
    // The title fades out over the first view; the views are of the town, so they wait until it has gone.
    for (int frame = 0; frame < 600 && FindFirst<StartGame>(); ++frame) engine.RunFrame(kFrame);
    Body().Get<Health>()->SetInvincible(true);
    const int startLevel = Use<Quality>().Level();
    const Quad quad;
    quad.Draw(device);
    const char* shots = std::getenv("HOLLOWMERE_BENCH_SHOTS");

    std::vector<Result> results;
    for (const View& view : kViews) {
        std::vector<SceneObject*> staged = Stage(engine, view);
        int frame = 0;
        const auto measure = [&](bool phone, std::vector<double>& cpu, std::vector<double>& wall,
                                 std::vector<double>* whole) {
            // A new size of screen has the HUD's pictures made again, which a player meets once.
            phone ? DrawPhoneFrame(device) : DrawFrame(device);
            for (int i = 0; i < kTimedFrames; ++i, ++frame) {
                const Cost run = Measured([&] { engine.RunFrame(kFrame); });
                if (view.scene == View::Scene::Fight && frame % 6 == 0)
                    Use<Input>().FeedKey(Key::MouseLeft, frame % 12 == 0);
                const Cost unit = quad.Draw(device);
                const Cost drawn = phone ? DrawPhoneFrame(device) : DrawFrame(device);
                cpu.push_back(drawn.process / unit.process);
                wall.push_back(drawn.wall / unit.wall);
                if (whole) whole->push_back((run.wall + drawn.wall) * 1000);
            }
        };
        for (int level = 0; level < Quality::kLevelCount; ++level) {
            SetQuality(level);
            Figures at;
            measure(false, at.cpu, at.wall, nullptr);
            at.cost = Use<Renderer>().LastCost();
            measure(true, at.phoneCpu, at.phoneWall, &at.phoneFrameMs);
            const double cpu = Median(at.cpu), wall = Median(at.wall);
            results.push_back({&view, level, cpu, wall, Median(at.phoneCpu) / cpu,
                               Median(at.phoneWall) / wall, Median(at.phoneFrameMs), at.cost});
        }
        Use<Input>().FeedKey(Key::MouseLeft, false);
        if (shots) {
            SetQuality(Quality::kDefaultLevel);
            DrawFrame(device);
            SavePng(device.ReadPixels(kWidth, kHeight), fmt::format("{}/{}.png", shots, view.name));
            SetScreen(kPhoneWidth, kPhoneHeight);
            device.DrawOffscreen(kPhoneWidth, kPhoneHeight);
            DrawFrame(device);
            SavePng(device.ReadPixels(kPhoneWidth, kPhoneHeight),
                    fmt::format("{}/{}-phone.png", shots, view.name));
            device.DrawToWindow();
            SetScreen(kWidth, kHeight);
        }
        DestroyAll(staged);
    }
    SetQuality(startLevel);
    device.DrawOffscreen(0, 0);

    if (views) {
        for (const Result& result : results) {
            fmt::print(stderr,
                       "{} at quality {}: draw_ratio {:.2f} (wall {:.2f}), phone_ratio {:.2f} (wall {:.2f}), "
                       "phone_frame_ms {:.1f}, draw_calls {}, triangles {}\n",
                       result.view->name, result.level, result.cpu, result.wall, result.phone,
                       result.phoneWall, result.phoneFrameMs, result.cost.drawCalls, result.cost.triangles);
        }
    }
    const Result* worst = nullptr;
    const Result* worstPhone = nullptr;
    double slowestPhoneFrame = 0;
    FrameCost most;
    for (const Result& result : results) {
        most.drawCalls = std::max(most.drawCalls, result.cost.drawCalls);
        most.triangles = std::max(most.triangles, result.cost.triangles);
        if (result.level != Quality::kDefaultLevel) continue;
        if (!worst || result.cpu > worst->cpu) worst = &result;
        if (!worstPhone || result.phone > worstPhone->phone) worstPhone = &result;
        slowestPhoneFrame = std::max(slowestPhoneFrame, result.phoneFrameMs);
    }
    fmt::print(stderr, "worst view: {}; worst on a phone's screen: {}\n", worst->view->name,
               worstPhone->view->name);
    Report("draw_ratio", worst->cpu);
    Report("draw_wall_ratio", worst->wall);
    Report("phone_ratio", worstPhone->phone);
    Report("phone_wall_ratio", worstPhone->phoneWall);
    Report("phone_frame_ms", slowestPhoneFrame);
    Report("draw_calls", most.drawCalls);
    Report("triangles", most.triangles);
}

}  // namespace hm::bench
