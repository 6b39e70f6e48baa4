#pragma once

#include "platform/math/Color.h"

namespace hm {

/// The textures that are made by formula. All are white or grey, for a material to colour.
enum class Pattern {
    None,
    Dot,      ///< A disc with a soft rim: flakes, sparks, drops.
    Halo,     ///< A bright core with a long fade.
    Puff,     ///< A ragged blot: smoke, steam, clouds.
    Flame,    ///< A tongue that points up.
    Star,     ///< A four-pointed glint.
    Moon,     ///< A mottled disc in a halo.
    Stripes,  ///< Slanted and seamless: rope.
};

enum class Blend { Opaque, Transparent, Additive };

/// How a surface is drawn at one moment.
struct Look {
    Color color;
    Vec3 emission{0};  ///< Light given off, tinted by the vertex colours.
    Blend blend = Blend::Opaque;
    bool lit = true;
    bool fogged = true;
    bool twoSided = false;
    bool softEdges = false;    ///< Fades where the surface turns away from the eye, as a shaft of light does.
    bool drawnFirst = false;   ///< Goes under every other blended surface, as a stain or a shadow should.
    bool keepsDetail = false;  ///< Even its smallest pieces are drawn from afar, as glowing eyes must be.
    float fogPiercing = 0;     ///< From 0 to 1: how much longer the surface stays clear as the fog closes.
    float fogScale = 1;        ///< It is seen this many times as far through the fog, as a landmark is.
    float sway = 0;            ///< How far the wind moves the loosest vertices, in metres.
    Pattern texture = Pattern::None;
    Vec2 tiling{1}, textureOffset{0};

    bool operator==(const Look&) const = default;
};

}  // namespace hm
