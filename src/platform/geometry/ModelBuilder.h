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

/// The surfaces come in the order in which the recipe first uses their materials.
std::vector<Surface> BuildSurfaces(const ModelPart& recipe);
TriangleList BuildSolid(const ModelPart& recipe);

}  // namespace hm
