#pragma once

#include <vector>

#include "platform/render/SpriteBatch.h"

namespace hm {

/// A convex polygon, its corners in order.
using CoverPiece = std::vector<Vec2>;

/// The part of `piece` where dot(`normal`, point) is at most `limit`.
CoverPiece Cut(const CoverPiece& piece, Vec2 normal, float limit);
/// The same into `kept`, which keeps its memory.
void CutInto(const CoverPiece& piece, Vec2 normal, float limit, CoverPiece& kept);

/// Where a picture shows something, as a few convex pieces within `drawn`, in texels from its top left
/// corner: a point outside them samples only clear texels, even filtered, so drawing the pieces alone looks
/// the same as drawing the whole of `drawn` and spares the pixels that would add nothing. Round pictures lose
/// their corners, thin ones most of their square, and rings their middle. Empty where all is clear.
std::vector<CoverPiece> CoverOf(const Picture& picture, const SpriteRect& drawn);

}  // namespace hm
