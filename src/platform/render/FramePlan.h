#pragma once

#include <array>
#include <optional>
#include <vector>

#include "platform/geometry/Look.h"
#include "platform/geometry/Mesh.h"

namespace hm {

class Picture;
class SpriteBatch;

/// Each is a shader variant of its own, and two of the uniform vectors that a fragment shader can read.
inline constexpr int kMaxLightsPerDraw = 6;

/// The light that reaches every surface of a place.
struct Illumination {
    Vec3 sky{1}, equator{1}, ground{1};  ///< On faces that look up, sideways and down.
    Vec3 sun{0};
    Vec3 toSun = kUp;

    bool operator==(const Illumination&) const = default;
};

struct PointLight {
    Vec3 position{0};
    float range = 1;
    Vec3 color{0};

    bool operator==(const PointLight&) const = default;
};

/// What of a look the drawing of its surfaces depends on, beyond where they are and what lights them.
struct SurfaceKind {
    bool textured = false, blended = false, lit = false, fogged = false;

    auto operator<=>(const SurfaceKind&) const = default;
};

/// The lamps that can light a surface of a kind at once: of those, how many are far enough for their light to
/// be worked out at its corners, and how many are lit at every pixel.
struct SurfaceReach {
    SurfaceKind kind;
    int cornerLamps = 0, pixelLamps = 0;

    auto operator<=>(const SurfaceReach&) const = default;
};

/// One draw call.
struct Draw {
    const Mesh* mesh = nullptr;
    IndexRange indices;
    Mat4 toWorld{1};
    Look look;
    const Picture* texture = nullptr;
    Illumination illumination;
    std::array<PointLight, kMaxLightsPerDraw> lights;
    int lightCount = 0;
    bool shadowed = false;  ///< Whether the sun's shadows fall on it.
    /// Whether its triangles are small enough for the lamps' light and the fog to be worked out at their
    /// corners and blended across, which costs far less than at every pixel.
    bool atCorners = false;
    /// How many of the last of its lights are worked out at the corners while the rest are lit at every
    /// pixel: those whose light changes little across its triangles.
    int cornerLights = 0;
    bool foreground = false;  ///< Whether it is drawn in front of the whole world, however near that is.
    /// Whether its texture is drawn nowhere smaller than it is, so that its smaller copies are never needed.
    bool magnified = false;
};

/// Everything that one frame shows, culled and in drawing order.
struct FramePlan {
    int width = 0, height = 0;
    /// The world is drawn with this many pixels and stretched over the screen; the overlay, which is flat,
    /// keeps the screen's own.
    int worldWidth = 0, worldHeight = 0;
    /// Where 2 or more, each of the world's pixels covers this many of the screen's each way, the blocks
    /// centred on the screen; otherwise the world is stretched over it smoothly.
    int worldZoom = 1;

    bool hasCamera = false;
    Vec3 eye{0};
    Mat4 worldToClip{1}, foregroundToClip{1};

    Vec3 skyColor{0}, fogColor{0};
    float zenithShade = 1;  ///< Sky and fog darken to this share straight overhead.
    float fogStart = 0, fogEnd = 1;
    Vec3 toMoon = kUp;
    float moonHaze = 0;  ///< How much brighter sky and fog are towards the moon.

    Vec3 windDirection = kRight;
    float swayPhase = 0;  ///< In radians.

    /// Maps the world into the sun's view when shadows are on.
    std::optional<Mat4> worldToShadow;
    int shadowMapSize = 0;
    /// The most lamps that a draw of the quality level in use is lit by.
    int lightsPerDraw = kMaxLightsPerDraw;
    /// Of every surface that the scenes have offered to be drawn so far, whether it was seen or not: the
    /// lamps that reach it where it stood as its scene was first drawn, or any number for a kind first
    /// offered later.
    std::vector<SurfaceReach> surfaceReaches;
    /// The first frame of a scene that shows the world, once another scene has been shown: the player has
    /// just waited for it, so whatever the device still has to make ahead is made before this frame.
    bool afterLoading = false;

    std::vector<const Draw*> shadowCasters, opaque, blended;
    const SpriteBatch* overlay = nullptr;
};

}  // namespace hm
