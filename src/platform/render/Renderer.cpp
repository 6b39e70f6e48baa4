#include "platform/render/Renderer.h"

#include "platform/core/Engine.h"
#include "platform/core/Time.h"
#include "platform/render/Atmosphere.h"
#include "platform/render/Camera.h"
#include "platform/render/Light.h"
#include "platform/render/Screen.h"
#include "platform/render/effects/WindZone.h"
#include "platform/render/plan/FramePlanner.h"
#include "platform/scene/SceneObject.h"

namespace hm {
namespace {

constexpr double kSwayRadiansPerSecond = 1.4;

}  // namespace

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
    lastCost = device.Show(Plan());
    Use<Screen>().overlay.Clear();
}

const FramePlan& Renderer::Plan() {
    const Screen& screen = Use<Screen>();
    const Camera* camera = CurrentCamera();
    plan.width = screen.width;
    plan.height = screen.height;
    plan.overlay = &screen.overlay;
    plan.hasCamera = camera != nullptr;
    if (camera) {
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
    FramePlanner::Setting setting{
        camera.View(),
        Use<Quality>().Current(),
        {air.ambientSkyColor.Rgb(), air.ambientEquatorColor.Rgb(), air.ambientGroundColor.Rgb()}};
    if (!suns.empty()) {
        const Light& sun = *suns.back();
        setting.outdoors.sun = sun.color.Rgb() * sun.intensity;
        setting.outdoors.toSun = -sun.Object().Forward();
        setting.shadows = sun.shadows == Light::Shadows::Hard;
    }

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
