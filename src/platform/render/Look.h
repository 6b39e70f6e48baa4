#pragma once

#include "platform/math/Color.h"

namespace hm {

class Picture;

enum class Blend { Opaque, Transparent, Additive };

/// How a surface is drawn, in the plain values that a backend needs.
struct Look {
    Color color;
    Vec3 emission{0};  ///< Light given off, tinted by the vertex colours.
    Blend blend = Blend::Opaque;
    bool lit = true;
    bool fogged = true;
    bool twoSided = false;
    bool softEdges = false;  ///< Fades where the surface turns away from the eye, as a shaft of light does.
    bool drawnFirst = false;  ///< Goes under every other blended surface, as a stain or a shadow should.
    bool keepsDetail = false;  ///< Even its smallest pieces are drawn from afar, as glowing eyes must be.
    float fogPiercing = 0;   ///< From 0 to 1: how much longer the surface stays clear as the fog closes.
    float sway = 0;          ///< How far the wind moves the loosest vertices, in metres.
    const Picture* texture = nullptr;
    Vec2 tiling{1}, textureOffset{0};
};

}  // namespace hm
