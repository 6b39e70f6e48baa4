#pragma once

#include "platform/geometry/Look.h"
#include "platform/render/Picture.h"

namespace hm {

/// Empty for `Pattern::None`.
Picture PaintPattern(Pattern pattern);

}  // namespace hm
