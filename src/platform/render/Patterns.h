#pragma once

#include "platform/render/Picture.h"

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

/// Empty for `Pattern::None`.
Picture PaintPattern(Pattern pattern);

}  // namespace hm
