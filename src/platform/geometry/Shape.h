#pragma once

#include <array>
#include <span>
#include <vector>

#include "platform/math/Bounds.h"
#include "platform/math/Color.h"

namespace hm {

/// A primitive before it is placed and painted: points, and faces of three or four of them.
struct Shape {
    struct Face {
        std::array<std::uint32_t, 4> corners;
        int count;
        /// How many random shades a painter deals it. A face that fills in for several, as a flat end does
        /// for the fan of triangles that it replaces, takes as many, so that the faces after it are shaded
        /// alike either way.
        int dealt = 1;
    };

    std::vector<Vec3> points;
    std::vector<Face> faces;
    std::vector<Color>
        colors;  ///< None, or one for each point: a coat over the paint, multiplied by its alpha.

    /// Corners that repeat their neighbour are dropped, and the face too if fewer than three are left.
    void AddFace(std::uint32_t a, std::uint32_t b, std::uint32_t c, std::uint32_t d);
    void AddFace(std::uint32_t a, std::uint32_t b, std::uint32_t c) { AddFace(a, b, c, c); }
    Bounds Extent() const;
};

/// The direction that `face` looks in when its corners lie at `points`; as long as twice its area.
Vec3 FaceNormal(const Shape::Face& face, std::span<const Vec3> points);

/// A rectangular hole through a wall, in metres.
struct Opening {
    float center, bottom, width, height;
};

/// Those with a `size` are centred on the origin. `taper` scales the top in x and z.
namespace shapes {

Shape Box(Vec3 size, Vec2 taper = {1, 1});
Shape Sphere(Vec3 size, int sides, int rings);
Shape Cylinder(Vec3 size, int sides, float taper = 1);
/// Faces -z, so that it is read by someone who looks along +z.
Shape Panel(Vec2 size);
/// Lies flat and faces up; its first point is the centre.
Shape Disc(Vec2 size, int sides);
/// An outline in x and y that does not cross itself, drawn out along z.
Shape Prism(std::span<const Vec2> outline, float depth);
/// A profile of (radius, y), listed up the outside, turned about y. An end is closed only where its radius is
/// 0.
Shape Lathe(std::span<const Vec2> profile, int sides);
/// A closed pipe along `path`, whose radius runs from `radius.x` to `radius.y`.
Shape Tube(std::span<const Vec3> path, Vec2 radius, int sides);
/// Runs along x, stands on y = 0 and is `size.z` thick.
Shape Wall(Vec3 size, std::span<const Opening> openings);
/// The solid parts of that wall's faces as few rectangles that do not overlap: left, bottom, right and top
/// in x and y.
std::vector<Vec4> WallPanes(Vec3 size, std::span<const Opening> openings);

}  // namespace shapes
}  // namespace hm
