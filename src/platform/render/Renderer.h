#pragma once

#include <memory>
#include <optional>
#include <string>

#include "platform/render/FramePlan.h"
#include "platform/render/GraphicsDevice.h"
#include "platform/render/Quality.h"
#include "platform/render/plan/Viewpoint.h"

namespace hm {

class Camera;
class Drawable;
class FramePlanner;
class Light;

/// The engine's service that turns the scene into frames. Everything but `Draw` works without a device.
class Renderer {
public:
    Renderer();
    ~Renderer();

    /// Draws the scene and the screen's overlay, and empties the overlay.
    void Draw(GraphicsDevice& device);
    /// What `Draw` would show; it holds until the scene next changes.
    const FramePlan& Plan();
    const FrameCost& LastCost() const { return lastCost; }

    /// The live camera of the highest priority, and of those the one enabled last; or null.
    Camera* CurrentCamera() const;
    std::optional<Viewpoint> CurrentView() const;
    /// Looks at the rooms around the current camera, so that what is drawn apart from the scene's meshes can
    /// be culled as they are; null without a camera. It holds until the next plan.
    const FramePlanner* Surroundings();

private:
    friend class Camera;
    friend class Drawable;
    friend class Light;

    void Join(Drawable& drawable);
    void Leave(Drawable& drawable);
    /// Begins a plan from the camera and adds the rooms.
    void PlanRooms(const Camera& camera);

    std::array<std::vector<Drawable*>, 3> stages;
    std::vector<Camera*> cameras;
    std::vector<Light*> suns;  ///< The one enabled last shines.
    std::unique_ptr<FramePlanner> planner;
    FramePlan plan;
    FrameCost lastCost;
    /// The scene of the last frame drawn that showed the world, or else of the first frame drawn.
    std::string drawnScene;
    std::string countedScene;  ///< The scene whose surfaces the planner has counted the lamps of.
};

/// How the world is drawn on a screen of a size.
struct WorldPicture {
    int width, height;  ///< In pixels: the screen's own, or fewer in as near its shape as whole pixels allow.
    /// Where this is 2 or more, each pixel of the world covers this many of the screen's each way, as one
    /// block; the blocks are centred and may reach past the screen's edges by less than one. Otherwise the
    /// world is stretched over the screen smoothly.
    int zoom = 1;

    bool operator==(const WorldPicture&) const = default;
};

WorldPicture WorldSize(int width, int height, const Quality::Settings& quality);

}  // namespace hm
