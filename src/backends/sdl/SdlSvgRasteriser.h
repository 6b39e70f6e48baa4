#pragma once

#include "platform/widgets/paint/SvgRasteriser.h"

namespace hm {

/// Needs no window. It draws shapes, paths and gradients, but no text, masks or filters.
class SdlSvgRasteriser final : public SvgRasteriser {
public:
    Picture Rasterise(std::string_view svg, int width, int height) override;
};

}  // namespace hm
