#pragma once

#include <memory>

#include "platform/geometry/Material.h"
#include "platform/render/Picture.h"

namespace hm {

class Model;

/// A square picture of the model on a clear ground, turned by its `icon` angles, lit like a shop window and
/// fitted to the frame. It needs no graphics device. `materials` stand in for the model's, as a renderer's
/// do.
Picture PaintModelIcon(const Model& model, int side, std::span<const Material> materials = {});

/// The same at the usual size, painted once for each model.
std::shared_ptr<const Picture> ModelIcon(const Model& model);

}  // namespace hm
