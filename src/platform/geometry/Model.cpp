/*
 * Turns the recipe read for a model into triangles, bounds and hiding faces, each built by the
 * first call that asks and then kept in mutable fields for later ones. Since those calls
 * dereference the recipe, they need a model that has been read.
 */
#include "platform/geometry/Model.h"

#include "platform/content/Values.h"
#include "platform/geometry/PartReader.h"

namespace hm {

HM_ASSET(Model, "model");

void ReadValue(Reader& reader, const Node& node, Model& model) {
    model.recipe = ReadModelPart(reader, node);
    if (!node["icon"].IsNull()) ReadValue(reader, node["icon"], model.iconAngles);
}

std::span<const Surface> Model::Surfaces() const {
    if (!surfaces) {
        surfaces = BuildSurfaces(*recipe);
        for (const Surface& surface : *surfaces) extent.Add(surface.mesh.Extent());
    }
    return *surfaces;
}

std::span<const Surface> Model::CoarseSurfaces() const {
    if (!coarseSurfaces) coarseSurfaces = BuildSurfaces(*recipe, Detail::Coarse);
    return *coarseSurfaces;
}

const Bounds& Model::Extent() const {
    // Building the surfaces is what fills `extent`.
    Surfaces();
    return extent;
}

std::span<const HidingFace> Model::HidingFaces() const {
    if (!hidingFaces) hidingFaces = BuildHidingFaces(*recipe);
    return *hidingFaces;
}

const TriangleList& Model::Solid() const {
    if (!solid) solid = BuildSolid(*recipe);
    return *solid;
}

}  // namespace hm
