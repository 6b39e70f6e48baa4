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

}  // namespace hm
