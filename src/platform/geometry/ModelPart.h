#pragma once

#include <map>
#include <memory>
#include <optional>
#include <string>

#include "platform/geometry/HeightField.h"
#include "platform/geometry/Material.h"

namespace hm {

/// A colour, or the name of one that the parts above may replace.
struct Paint {
    std::string name;
    Color color;  ///< What the name means when no part above gives it a meaning.
};

/// How a part looks. What a part leaves open it takes from the part that holds it.
struct PartStyle {
    std::optional<Material> material;
    std::optional<Paint> color;
    std::optional<float> shade;   ///< How much darker the foot of each shape is than its top.
    std::optional<float> vary;    ///< How much the brightness differs between copies and between faces.
    std::optional<float> snow;    ///< The steepest slope on which snow lies, in degrees.
    std::optional<float> rough;   ///< How far each point is pushed at random, in metres.
    std::optional<float> smooth;  ///< Edges that turn by less than this many degrees are shaded as round.
    std::optional<bool> solid, visible;
};

/// One step of a model's recipe: a shape, further parts, or both.
struct ModelPart {
    Shape shape;
    Shape coarseShape;  ///< With fewer sides, for afar; without faces where it is `shape` itself.
    std::optional<HeightField> heightField;  ///< What the shape was made from, if it is ground.
    /// The flat faces of a wall or box that the shape surely covers, in the part's own space.
    std::vector<std::array<Vec3, 4>> hidingFaces;
    std::vector<std::shared_ptr<const ModelPart>> parts;

    /// The part is built once for each of these.
    std::vector<Mat4> placements{Mat4(1)};

    PartStyle style;
    std::map<std::string, Paint> colors;  ///< Meanings of colour names; those of an outer part win.
    Color tint;
    std::optional<Paint> topColor, backColor, edgeColor;
    Color snowColor;
    float swayHeight = 0;  ///< Above 0, the wind bends the part: not at all at y = 0, fully at this height.
    std::uint32_t seed = 0;
};

}  // namespace hm
