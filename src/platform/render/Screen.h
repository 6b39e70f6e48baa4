#pragma once

#include "platform/render/SpriteBatch.h"

namespace hm {

/// The surface that the game is drawn on. An engine service; it has a size even when nothing is drawn.
struct Screen {
    int width = 1280, height = 720;  ///< In pixels.

    /// Flat things drawn over the scene or standing in it. It is emptied before each drawn frame.
    SpriteBatch overlay;

    Vec2 Size() const { return {width, height}; }
    float Aspect() const { return float(width) / float(height); }
};

}  // namespace hm
