#pragma once

#include <span>

#include "platform/geometry/Look.h"
#include "platform/render/Picture.h"

namespace hm {

/// Empty for `Pattern::None`.
Picture PaintPattern(Pattern pattern);
/// How many texels the painted pattern has each way.
int PatternSide(Pattern pattern);

/// A convex outline, clockwise, within the card's square from -1 to 1 (y up), outside which the pattern is
/// clear: a card need only cover that much, which spares what the corners of a square would cost to fill. The
/// whole square for patterns that fill it.
std::span<const Vec2> Outline(Pattern pattern);

}  // namespace hm
