#pragma once

#include <optional>

#include "platform/geometry/Shape.h"

namespace hm {

/// Ground, centred on the origin: gentle bumps, reshaped and painted by areas in their order.
struct HeightField {
    /// Everything within `radius` of a path or a rectangle: a hill, a road, a level plot, a pit.
    struct Area {
        std::vector<Vec2> path;  ///< In x and z. One point makes a circle.
        Vec2 halfSize{0};        ///< Makes a rectangle around a path of one point.
        float radius = 0;
        float blend = 3;  ///< The width of the rim over which it fades, in metres.
        std::optional<float> height;
        std::optional<Color> color;
        bool hole = false;  ///< Leaves out the cells whose middle it covers.

        /// From 1 inside to 0 beyond the rim.
        float Share(Vec2 place) const;
    };

    Vec2 size{10};
    float cell = 2;
    float bumps = 0;      ///< Their greatest height, in metres.
    float bumpWidth = 7;  ///< In metres.
    std::vector<Area> areas;

    /// The height of the surface that `ToShape` makes.
    float HeightAt(Vec2 place) const;
    Shape ToShape() const;

private:
    glm::ivec2 Cells() const;
    Vec2 Corner(glm::ivec2 index) const;
    float Sample(Vec2 place) const;
};

}  // namespace hm
