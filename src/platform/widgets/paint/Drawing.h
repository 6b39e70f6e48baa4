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
    std::uint64_t id = NextRevision();
};

}  // namespace hm
