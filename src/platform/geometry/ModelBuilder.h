#pragma once

#include "platform/geometry/Material.h"
#include "platform/geometry/Mesh.h"

namespace hm {

struct ModelPart;

/// The triangles of a model that share a material.
struct Surface {
    Material material;
    Mesh mesh;
};

/// Coarse builds each round part with fewer sides and rings, as it is drawn from afar.
enum class Detail { Full, Coarse };

/// The surfaces come in the order in which the recipe first uses their materials, at either detail.
std::vector<Surface> BuildSurfaces(const ModelPart& recipe, Detail detail = Detail::Full);
TriangleList BuildSolid(const ModelPart& recipe);

/// A flat face that is drawn whole and hides what lies behind it, seen from in front: the solid part of a
/// wall's side or a box's face, in the model's space, wound so that `FaceNormal` looks out of it. The
/// material says which surface draws it.
struct HidingFace {
    std::array<Vec3, 4> corners;
    Material material;
};

/// Those of the recipe's walls and boxes that are seen, at full detail: not those of parts that are
/// hidden, roughened or bent by the wind, whose drawn faces stray from their flat outline.
std::vector<HidingFace> BuildHidingFaces(const ModelPart& recipe);

}  // namespace hm
