#pragma once

#include <memory>
#include <string>

#include "platform/core/Revision.h"
#include "platform/render/Picture.h"

namespace hm {

/// What a sprite shows: an SVG drawing, or a picture made at run time.
struct Drawing {
    std::string svg;
    std::shared_ptr<const Picture> picture;
    Vec2 size{1};  ///< In canvas units.
    /// The width of the edge that keeps its size while the middle stretches; 0 scales the whole drawing.
    float border = 0;
    /// Has no sharp edge, as a gradient or a glow has, so that a small picture of it stretched over a large
    /// widget looks the same as a large one, which would take a frame's time to rasterise.
    bool soft = false;
    std::uint64_t id = NextRevision();
};

}  // namespace hm
