#pragma once

#include <array>
#include <optional>
#include <span>
#include <vector>

#include "platform/math/Bounds.h"

namespace hm {

/// A coarse picture of the view that holds, for each of its cells, how far away something surely solid fills
/// that whole cell. What lies wholly behind it there need not be drawn. It errs only towards showing: a cell
/// counts as filled only where one solid covers all of it, or two together, and only as deep as the deeper of
/// them could lie there.
class Occlusion {
public:
    static constexpr int kColumns = 128, kRows = 72;

    /// Forgets every solid.
    void Begin(const Mat4& worldToClip);
    /// A solid is the convex hull of these points in the world, which something drawn this frame fills.
    void AddSolid(std::span<const Vec3> points);
    /// A flat, convex face with these corners in the world, which is drawn where the eye sees it.
    void AddFace(std::span<const Vec3, 4> corners);
    /// Whether solids in front of every point of the box, which `toWorld` places, cover all of its part of
    /// the view.
    bool Hides(const Bounds& box, const Mat4& toWorld = Mat4(1)) const;
    bool IsEmpty() const { return empty; }

private:
    /// The cells that a point falls into, across and up, and its depth along the view; nothing for a point
    /// that is not well in front of the eye.
    std::optional<Vec3> Project(Vec3 point) const;
    /// Whether the box whose corners these are in clip space reaches across the near plane in sight.
    bool ReachesNearPlaneInSight(const std::array<Vec4, 8>& clip) const;
    /// Fills the cells within `hull` no deeper than `depthAt(column, row)`, and those that it and an earlier
    /// shape cover together.
    template <class DepthAt>
    void Fill(const DepthAt& depthAt);
    /// A cell that a shape covers in part, this deep.
    void Partly(std::size_t cell, int column, int row, int shape, float depth);
    /// Whether the cell lies within the two shapes' outlines together.
    bool CoverTogether(int first, int second, int column, int row);

    /// The first shape to cover a cell in part, and how deep it lies there.
    struct Partial {
        int shape;
        float depth;
    };
    /// Where each shape's outline lies in `outlines`.
    struct Span {
        std::size_t first, count;
    };

    Mat4 toClip{1};
    std::vector<float> depths;    ///< Row by row, from the bottom; the greatest float where nothing is solid.
    std::vector<Vec3> projected;  ///< A solid's points, in cells and depth.
    std::vector<Vec2> corners, outline, hull;
    std::vector<float> slack;      ///< How far inside each of the hull's edges a point still lies on it.
    std::vector<Partial> partial;  ///< For each cell.
    std::vector<Span> shapes;      ///< This frame's.
    std::vector<Vec2> outlines, rest, piece;
    mutable std::vector<Vec2> boxCorners, boxOutline, nearSection,
        sectionOutline;  ///< Of the box being tested.
    bool empty = true, anyPartial = false;
};

/// The points of a pillar that stands upright in the box's own space, with the box's height, and whose
/// cross-section is an octagon within the ellipse that touches the box's sides.
std::array<Vec3, 16> PillarPoints(const Bounds& box, const Mat4& toWorld);
/// The points of a ball on the ellipsoid that touches the box's faces: its poles, and three rings of eight
/// at the equator and halfway to each pole. Their hull lies within the ellipsoid.
std::array<Vec3, 26> BallPoints(const Bounds& box, const Mat4& toWorld);

/// A solid that something surely fills, by the box round it in its own space: the pillar in the box, or
/// where round, the ball.
struct Solid {
    Bounds box;
    bool round = false;
};

}  // namespace hm
