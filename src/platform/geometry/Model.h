#pragma once

#include <optional>
#include <span>

#include "platform/content/Asset.h"
#include "platform/geometry/ModelBuilder.h"

namespace hm {

/// A thing composed in data from primitives: `model Name: ...`. Its triangles are made when first asked for.
class Model final : public Asset {
public:
    /// What is drawn, by material.
    std::span<const Surface> Surfaces() const;
    /// The same surfaces, in the same order, with fewer sides to their round parts: what is drawn afar.
    std::span<const Surface> CoarseSurfaces() const;
    /// Around all the surfaces.
    const Bounds& Extent() const;
    /// What is collided with: every part that is not `solid: false`, invisible ones included.
    const TriangleList& Solid() const;
    /// The flat faces that hide what is behind them, each drawn by the surface of its material.
    std::span<const HidingFace> HidingFaces() const;

    /// Null while the model is being read.
    const std::shared_ptr<const ModelPart>& Recipe() const { return recipe; }
    /// How the model is turned for its icon, in degrees.
    Vec3 IconAngles() const { return iconAngles; }

    friend void ReadValue(Reader& reader, const Node& node, Model& model);

private:
    std::shared_ptr<const ModelPart> recipe;
    Vec3 iconAngles{-20, 30, 0};
    mutable std::optional<std::vector<Surface>> surfaces, coarseSurfaces;
    mutable Bounds extent;
    mutable std::optional<TriangleList> solid;
    mutable std::optional<std::vector<HidingFace>> hidingFaces;
};

}  // namespace hm
