/*
 * Stages game data in the running engine, draws it and writes PNG files. Scenes and things share
 * one path: place a camera, let Settle run the game and apply the drawing options, then have Shoot
 * draw, print the cost and read the pixels back for Save. Icons skip that path and are painted
 * straight from their models. Shoot sets the shared Screen size with each picture, and the studio
 * setup changes the current Atmosphere.
 */
#include "view/Viewer.h"

#include <chrono>
#include <sstream>

#include "platform/geometry/Model.h"
#include "platform/render/Camera.h"
#include "platform/render/Light.h"
#include "platform/render/MeshRenderer.h"
#include "platform/render/ModelIcon.h"
#include "platform/render/Quality.h"
#include "platform/render/Renderer.h"
#include "platform/render/Screen.h"
#include "platform/scene/Scenes.h"
#include "platform/scene/Template.h"
#include "platform/scene/World.h"
#include "platform/widgets/Widgets.h"

namespace hm {
namespace {

constexpr int kFramesPerSecond = 60;
constexpr int kTimedDraws = 15;
constexpr float kStudioFieldOfView = 30, kStudioPitch = 18;

const Model& ModelNamed(const std::string& name) {
    const auto* model = FindAsset<Model>(name);
    if (!model) throw std::runtime_error(fmt::format("There is no model '{}'.", name));
    return *model;
}

SceneObject& MakeThing(const std::string& name, bool isTemplate) {
    if (isTemplate) {
        // Instantiate can return null for a name without a template, so the result is tested
        // before it becomes a reference.
        SceneObject* instance = Template::Find(name).Instantiate(Vec3(0), kNoRotation);
        if (!instance) throw std::runtime_error(fmt::format("There is no template '{}'.", name));
        return *instance;
    }
    SceneObject& object = CreateObject(name);
    object.Add<MeshRenderer>().model = &ModelNamed(name);
    return object;
}

Bounds BoundsOf(const SceneObject& object) {
    Bounds bounds;
    for (const MeshRenderer* renderer : object.GetAllInChildren<MeshRenderer>())
        bounds.Add(renderer->WorldBounds());
    // A thing with no mesh to measure gets a box two units wide and tall, standing on the origin,
    // so the camera distance worked out from it isn't zero.
    return bounds.IsEmpty() ? Bounds{{-1, 0, -1}, {1, 2, 1}} : bounds;
}

Camera& AddCamera() {
    auto& camera = CreateObject("Viewer").Add<Camera>();
    // The highest possible priority puts this camera ahead of those a scene brings along.
    camera.priority = std::numeric_limits<int>::max();
    return camera;
}

void SetPose(Camera& camera, const std::string& pose) {
    std::vector<float> numbers;
    std::istringstream text(pose);
    // Each ignore() drops the one character after a number, so "1,2,3,90" gives four numbers.
    // Reading ends at the first text that isn't a number.
    for (float number = 0; text >> number; text.ignore()) numbers.push_back(number);
    if (numbers.size() < 4 || numbers.size() > 5) {
        throw std::runtime_error(fmt::format("'{}' is not a pose: x,y,z,yaw or x,y,z,yaw,pitch.", pose));
    }
    // A missing pitch becomes 0. The text has yaw before pitch, while FromEuler takes pitch first,
    // hence index 4 before 3.
    numbers.resize(5);
    camera.Object().SetPose({numbers[0], numbers[1], numbers[2]}, FromEuler({numbers[4], numbers[3], 0}));
}

void LightStudio(Camera& camera, bool night) {
    auto& sun = CreateObject("Sun").Add<Light>();
    // The light stays disabled while its fields are set, so it is enabled only once they are
    // complete.
    sun.SetEnabled(false);
    sun.kind = Light::Kind::Sun;
    sun.color = night ? Color{0.62f, 0.74f, 1} : kWhite;
    sun.intensity = 0.5f;
    sun.Object().SetEuler({40, 200, 0});
    sun.SetEnabled(true);

    Atmosphere& air = Atmosphere::Current();
    air.zenithShade = 1;
    air.moonHaze = 0;
    camera.fogScale = 1000;
    camera.fieldOfView = kStudioFieldOfView;
    // Night keeps the ambient and background colours already in place; only day replaces them with
    // flat greys.
    if (night) return;
    air.ambientSkyColor = air.ambientEquatorColor = {0.62f, 0.62f, 0.65f};
    air.ambientGroundColor = {0.45f, 0.45f, 0.5f};
    camera.backgroundColor = {0.33f, 0.37f, 0.43f};
}

}  // namespace

Viewer::Viewer(const Options& given, Engine& running)
    : options(given), engine(running), display({"view", options.width, options.height, true}) {
    Use<Screen>().width = options.width;
    Use<Screen>().height = options.height;
}

void Viewer::ShowScene(const std::string& name, std::span<const std::string> poses) {
    if (!Scenes::LoadNow(name)) throw std::runtime_error(fmt::format("There is no scene '{}'.", name));
    Settle();
    if (poses.empty()) {
        // Without poses the scene's own camera is used. A frame of zero length goes through the
        // display before the widgets are drawn, so the picture has the screens too.
        display.RunFrame(engine, 0);
        Use<Widgets>().Draw();
        return Save(Shoot(name, options.width, options.height), name);
    }

    Camera& camera = AddCamera();
    camera.fogScale = float(options.fog);
    // No frame runs between poses, so all the pictures show the same moment of the scene.
    for (std::size_t i = 0; i < poses.size(); ++i) {
        SetPose(camera, poses[i]);
        Save(Shoot(poses[i], options.width, options.height), fmt::format("{}-{}", name, i + 1));
    }
}

void Viewer::ShowThings(std::span<const std::string> names, bool areTemplates) {
    Camera& camera = AddCamera();
    LightStudio(camera, options.night);
    const int tiles = names.size() == 1 ? 4 : int(names.size());
    // The grid is near square, with rows rounded up: 5 names give 3 columns and 2 rows, and a
    // single name's 4 views give 2 by 2.
    const int columns = int(std::ceil(std::sqrt(tiles))), rows = (tiles + columns - 1) / columns;
    const int width = options.width / columns, height = options.height / rows;
    // Below 1 only for tiles taller than wide, where the horizontal view is the tighter one;
    // dividing by it moves the camera back.
    const float narrowing = std::min(float(width) / float(height), 1.0f);

    Picture sheet(options.width, options.height, Pixel::From(kBlack));
    for (int tile = 0; tile < tiles; ++tile) {
        const std::string& name = names[tile % names.size()];
        SceneObject& thing = MakeThing(name, areTemplates);
        const Bounds bounds = BoundsOf(thing);
        // Distance at which half the view angle, 15 degrees, spans the length of the extents: a
        // length of 1 gives about 3.7.
        const float range = length(bounds.Extents()) / std::tan(radians(kStudioFieldOfView / 2)) / narrowing;
        const Quat facing =
            FromEuler({kStudioPitch, float(210 + options.yaw + (names.size() == 1 ? tile * 90 : 0)), 0});
        camera.Object().SetPose(bounds.Center() - facing * kForward * range, facing);
        camera.nearClip = range / 50;
        camera.farClip = range * 50;
        Settle();
        sheet.Paste(Shoot(name, width, height), tile % columns * width, tile / columns * height);
        // Hides this thing so that the next tile shows only its own.
        thing.SetActive(false);
    }
    Save(sheet, names.size() == 1 ? names[0] : "sheet");
}

void Viewer::ShowIcons(std::span<const std::string> names) {
    constexpr int kColumns = 8, kSide = 128;
    const int rows = (int(names.size()) + kColumns - 1) / kColumns;
    Picture sheet(kColumns * kSide, rows * kSide);
    for (int i = 0; i < std::ssize(names); ++i) {
        sheet.Paste(PaintModelIcon(ModelNamed(names[i]), kSide), i % kColumns * kSide, i / kColumns * kSide);
    }
    for (Pixel& pixel : sheet.Edit()) {
        // Lays the icon over a dark backdrop by its alpha: 0 leaves the backdrop, 1 the icon's
        // colour.
        pixel = Pixel::From(Mix({0.09f, 0.12f, 0.19f}, pixel.ToColor().WithAlpha(1), pixel.ToColor().a));
    }
    Save(sheet, "icons");
}

void Viewer::Settle() {
    // The bound is inclusive, so one second runs 61 frames and zero seconds still runs one.
    for (int frame = 0; frame <= options.seconds * kFramesPerSecond; ++frame) {
        engine.RunFrame(1.0f / kFramesPerSecond);
    }
    Use<Quality>().SetLevel(options.quality);
    // Done after the frames so that lights created during them are covered too.
    for (Light* light : FindAll<Light>())
        light->shadows = options.shadows ? Light::Shadows::Hard : Light::Shadows::None;
}

Picture Viewer::Shoot(const std::string& label, int width, int height) {
    Use<Screen>().width = width;
    Use<Screen>().height = height;
    FrameCost cost;
    double fastest = std::numeric_limits<double>::max();
    for (int draw = 0; draw < (options.timed ? kTimedDraws : 1); ++draw) {
        const auto start = std::chrono::steady_clock::now();
        cost = display.window.Device().Show(Use<Renderer>().Plan());
        // Waits for the device to finish, so the time covers the drawing and not just handing it
        // over.
        display.window.Device().Finish();
        // Keeps the quickest of the timed draws, since other work on the machine can only make a
        // draw slower.
        fastest = std::min(
            fastest,
            std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count());
    }
    fmt::print("{}: {} draw calls, {} triangles{}\n", label, cost.drawCalls, cost.triangles,
               options.timed ? fmt::format(", {:.1f} ms at best", fastest) : "");
    return display.window.Device().ReadPixels(width, height);
}

void Viewer::Save(const Picture& picture, const std::string& name) const {
    const std::filesystem::path file = options.out / (name + ".png");
    SavePng(picture, file);
    fmt::print("Wrote {}\n", file.string());
}

}  // namespace hm
