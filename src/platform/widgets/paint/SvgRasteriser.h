#pragma once

#include <string_view>

#include "platform/render/Picture.h"

namespace hm {

class SvgRasteriser {
public:
    virtual ~SvgRasteriser() = default;

    /// The drawing in its own proportions, as large as fits the size; empty if it cannot be read.
    virtual Picture Rasterise(std::string_view svg, int width, int height) = 0;
};

}  // namespace hm
