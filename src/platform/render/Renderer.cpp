#include "platform/render/Renderer.h"

#include <cmath>

#include "platform/core/Engine.h"
#include "platform/core/Time.h"
#include "platform/render/Atmosphere.h"
#include "platform/render/Camera.h"
#include "platform/render/Light.h"
#include "platform/render/Screen.h"
#include "platform/render/effects/WindZone.h"
#include "platform/render/plan/FramePlanner.h"
#include "platform/scene/SceneObject.h"
#include "platform/scene/Scenes.h"

namespace hm {
namespace {

constexpr double kSwayRadiansPerSecond = 1.4;

/// What stretching the world over one pixel of the screen costs, in pixels of the world drawn: these are lit,
/// fogged and drawn over one another, where the stretch only copies.
constexpr double kStretchCost = 0.2;
/// However large the screen, the world keeps this share of a quality level's pixels.
constexpr double kLeastWorldShare = 0.25;
/// The world is drawn in blocks where it would be stretched this much each way, with up to this share more
/// pixels than it would have smoothly.
constexpr double kLeastBlock = 2, kBlockSlack = 1.2;

FramePlanner::Setting SettingFor(const Camera& camera, const std::vector<Light*>& suns) {
    const Atmosphere& air = Atmosphere::Current();
    FramePlanner::Setting setting{
        camera.View(),
        Use<Quality>().Current(),
        {air.ambientSkyColor.Rgb(), air.ambientEquatorColor.Rgb(), air.ambientGroundColor.Rgb()}};
    const Screen& screen = Use<Screen>();
    setting.pixelsHigh = WorldSize(screen.width, screen.height, setting.quality).height;
    if (!suns.empty()) {
        const Light& sun = *suns.back();
        setting.outdoors.sun = sun.color.Rgb() * sun.intensity;
        setting.outdoors.toSun = -sun.Object().Forward();
        setting.shadows = sun.shadows == Light::Shadows::Hard;
    }
    return setting;
}

}  // namespace

// A software renderer fills a screen whose pixels each repeat one of the world's for about two thirds of what
// it takes to blend four of the world's into each, and on a phone's screen that difference costs about as
// much as the world's own pixels there. So where the world would be stretched twice or more each way, each of
// its pixels covers a square block of the screen's: the fewest whole pixels each way that leave the world at
// most a fifth more pixels than its share, and no fewer than its least. Where it would be stretched less
// than twice, it is stretched smoothly.
WorldPicture WorldSize(int width, int height, const Quality::Settings& quality) {
    const double pixels = double(width) * double(height);
    const double budget = quality.worldPixels;
    if (pixels <= budget) return {width, height};
    const double world = std::max(budget - pixels * kStretchCost, budget * kLeastWorldShare);
    const double scale = std::sqrt(pixels / world);
    if (scale >= kLeastBlock) {
        // Never so large that the world falls below its least share.
        const int zoom = std::max(std::min(int(std::ceil(scale / std::sqrt(kBlockSlack))),
                                           int(std::sqrt(pixels / (budget * kLeastWorldShare)))),
                                  2);
        return {(width + zoom - 1) / zoom, (height + zoom - 1) / zoom, zoom};
    }
    return {std::max(int(std::lround(width / scale)), 1), std::max(int(std::lround(height / scale)), 1)};
}

void Drawable::OnEnable() {
    Use<Renderer>().Join(*this);
}

void Drawable::OnDisable() {
    Use<Renderer>().Leave(*this);
}

Renderer::Renderer() : planner(std::make_unique<FramePlanner>()) {}

Renderer::~Renderer() = default;

void Renderer::Join(Drawable& drawable) {
    std::vector<Drawable*>& list = stages[std::size_t(drawable.stage)];
    drawable.slot = int(list.size());
    list.push_back(&drawable);
}

void Renderer::Leave(Drawable& drawable) {
    std::vector<Drawable*>& list = stages[std::size_t(drawable.stage)];
    list.back()->slot = drawable.slot;
    list[drawable.slot] = list.back();
    list.pop_back();
}

Camera* Renderer::CurrentCamera() const {
    Camera* best = nullptr;
    for (Camera* camera : cameras) {
        if (!best || camera->priority >= best->priority) best = camera;
    }
    return best;
}

std::optional<Viewpoint> Renderer::CurrentView() const {
    const Camera* camera = CurrentCamera();
    return camera ? std::optional(camera->View()) : std::nullopt;
}

void Renderer::Draw(GraphicsDevice& device) {
    Plan();
    // A scene's first frame follows its load, unless it is the first scene, which comes up as the game
    // starts.
    const std::string& scene = Scenes::Current();
    plan.afterLoading = plan.hasCamera && scene != drawnScene && !drawnScene.empty();
    if (plan.hasCamera || drawnScene.empty()) drawnScene = scene;
    lastCost = device.Show(plan);
    Use<Screen>().overlay.Clear();
}

const FramePlan& Renderer::Plan() {
    const Screen& screen = Use<Screen>();
    const Camera* camera = CurrentCamera();
    plan.width = screen.width;
    plan.height = screen.height;
    const WorldPicture world = WorldSize(screen.width, screen.height, Use<Quality>().Current());
    plan.worldWidth = world.width;
    plan.worldHeight = world.height;
    plan.worldZoom = world.zoom;
    plan.overlay = &screen.overlay;
    plan.lightsPerDraw = Use<Quality>().Current().lightsPerDraw;
    plan.hasCamera = camera != nullptr;
    if (camera) {
        // What the device makes ahead for a scene follows from the lamps that reach each of its surfaces.
        if (Scenes::Current() != countedScene) {
            countedScene = Scenes::Current();
            planner->BeginCensus(SettingFor(*camera, suns));
            for (const auto& drawables : stages) {
                for (Drawable* drawable : drawables) {
                    if (camera->layers.Contains(drawable->Object().Layer())) drawable->Submit(*planner);
                }
            }
            planner->EndCensus();
        }
        PlanRooms(*camera);
        for (const auto stage : {Drawable::Stage::Lights, Drawable::Stage::Meshes}) {
            for (Drawable* drawable : stages[std::size_t(stage)]) {
                if (camera->layers.Contains(drawable->Object().Layer())) drawable->Submit(*planner);
            }
        }
    } else {
        planner->Begin({});
    }
    planner->End(plan);
    return plan;
}

const FramePlanner* Renderer::Surroundings() {
    const Camera* camera = CurrentCamera();
    if (!camera) return nullptr;
    PlanRooms(*camera);
    return planner.get();
}

void Renderer::PlanRooms(const Camera& camera) {
    const Atmosphere& air = Atmosphere::Current();
    const FramePlanner::Setting setting = SettingFor(camera, suns);

    plan.eye = setting.view.eye;
    plan.worldToClip = setting.view.worldToClip;
    plan.foregroundToClip = camera.ForegroundToClip();
    plan.skyColor = camera.backgroundColor.Rgb();
    plan.fogColor = air.fogColor.Rgb();
    plan.zenithShade = air.zenithShade;
    plan.fogStart = air.fogStart * camera.fogScale;
    plan.fogEnd = setting.view.fogEnd;
    plan.toMoon = setting.outdoors.toSun;
    plan.moonHaze = suns.empty() ? 0 : air.moonHaze;
    plan.windDirection = WindZone::CurrentDirection();
    plan.swayPhase = float(std::fmod(Time::Now() * kSwayRadiansPerSecond, 2.0 * kPi));

    planner->Begin(setting);
    for (Drawable* drawable : stages[std::size_t(Drawable::Stage::Rooms)]) {
        if (camera.layers.Contains(drawable->Object().Layer())) drawable->Submit(*planner);
    }
}

}  // namespace hm
