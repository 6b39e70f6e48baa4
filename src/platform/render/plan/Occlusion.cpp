#include "platform/render/plan/Occlusion.h"

#include <algorithm>
#include <limits>

namespace hm {
namespace {

/// Depths are taken along the view. Nearer than this to the eye, a point could cross the near plane, where
/// the projection no longer keeps order, so a solid or box that reaches it is left alone.
constexpr float kNearest = 0.1f;
constexpr float kNothing = std::numeric_limits<float>::max();
/// How far in cells a point may lie inside a hull's edge and still count as on it.
constexpr float kOnOutline = 1e-3f;

/// The index of the hull's point after `i`, round to the first: without the division of a remainder, which
/// costs more than the rest of an edge's test.
std::size_t Next(std::size_t i, std::size_t size) {
    return i + 1 == size ? 0 : i + 1;
}

float Cross(Vec2 origin, Vec2 a, Vec2 b) {
    return (a.x - origin.x) * (b.y - origin.y) - (a.y - origin.y) * (b.x - origin.x);
}

/// Counter-clockwise, without points on its edges; `points` is sorted on the way.
void ConvexHull(std::vector<Vec2>& points, std::vector<Vec2>& hull) {
    std::ranges::sort(points, [](Vec2 a, Vec2 b) { return a.x < b.x || (a.x == b.x && a.y < b.y); });
    hull.assign(points.size() * 2, Vec2(0));
    std::size_t size = 0;
    for (int pass = 0; pass < 2; ++pass) {
        const std::size_t start = size;
        for (std::size_t i = 0; i < points.size(); ++i) {
            const Vec2 point = points[pass == 0 ? i : points.size() - 1 - i];
            while (size >= start + 2 && Cross(hull[size - 2], hull[size - 1], point) <= 0) --size;
            hull[size++] = point;
        }
        --size;  // Each chain's last point begins the other.
    }
    hull.resize(size);
}

/// Where the line at this height enters and leaves the hull, or nothing where it misses.
std::optional<Vec2> Across(const std::vector<Vec2>& hull, float height) {
    float enters = kNothing, leaves = -kNothing;
    for (std::size_t i = 0; i < hull.size(); ++i) {
        const Vec2 a = hull[i], b = hull[Next(i, hull.size())];
        if ((a.y - height) * (b.y - height) > 0) continue;
        const float x = a.y == b.y ? a.x : a.x + (height - a.y) * (b.x - a.x) / (b.y - a.y);
        enters = std::min(enters, x);
        leaves = std::max(leaves, x);
    }
    return enters <= leaves ? std::optional(Vec2(enters, leaves)) : std::nullopt;
}

/// How far the hull reaches across the row of cells from `row` to `row + 1`, given where it crosses the
/// row's lower and upper edge; nothing where it misses the row.
std::optional<Vec2> Reach(const std::vector<Vec2>& hull, const std::optional<Vec2>& below,
                          const std::optional<Vec2>& above, int row) {
    float from = kNothing, to = -kNothing;
    for (const std::optional<Vec2>& crossing : {below, above}) {
        if (crossing) from = std::min(from, crossing->x), to = std::max(to, crossing->y);
    }
    for (const Vec2 corner : hull) {
        if (corner.y >= float(row) && corner.y <= float(row + 1))
            from = std::min(from, corner.x), to = std::max(to, corner.x);
    }
    return from <= to ? std::optional(Vec2(from, to)) : std::nullopt;
}

/// Whether a point within the counter-clockwise hull lies on its outline, give or take a rounding: `slack`
/// holds `kOnOutline` times the length of each edge, which begins at the hull's point of the same index.
bool OnOutline(const std::vector<Vec2>& hull, const std::vector<float>& slack, Vec2 point) {
    for (std::size_t i = 0; i < hull.size(); ++i) {
        if (Cross(hull[i], hull[Next(i, hull.size())], point) <= slack[i]) return true;
    }
    return false;
}

/// Whether the bounds of these points, in cells, hold a whole cell of the view: only then can a shape within
/// them fill one on its own. The bounds are widened a little, as the rows' crossings of a hull may round past
/// them.
bool HoldWholeCell(const std::vector<Vec2>& points) {
    Vec2 low(kNothing), high(-kNothing);
    for (const Vec2 point : points) {
        low = glm::min(low, point);
        high = glm::max(high, point);
    }
    constexpr float kRounding = 0.01f;
    const Vec2 first = glm::max(glm::ceil(low - kRounding), Vec2(0));
    const Vec2 last = glm::min(glm::floor(high + kRounding), Vec2(Occlusion::kColumns, Occlusion::kRows));
    return first.x < last.x && first.y < last.y;
}

/// Round the unit circle in eighths, from the x axis towards z.
const std::array<Vec2, 8>& Eighths() {
    static const std::array<Vec2, 8> eighths = [] {
        std::array<Vec2, 8> around;
        for (int i = 0; i < 8; ++i) {
            const float angle = 2 * kPi * float(i) / 8;
            around[i] = {std::cos(angle), std::sin(angle)};
        }
        return around;
    }();
    return eighths;
}

/// The three rings of `BallPoints` on the unit sphere, from the lowest.
const std::array<Vec3, 24>& Rings() {
    static const std::array<Vec3, 24> rings = [] {
        std::array<Vec3, 24> points;
        for (int ring = 0; ring < 3; ++ring) {
            const float latitude = kPi / 4 * float(ring - 1);
            for (int i = 0; i < 8; ++i) {
                const float angle = 2 * kPi * float(i) / 8;
                points[ring * 8 + i] = {std::cos(angle) * std::cos(latitude), std::sin(latitude),
                                        std::sin(angle) * std::cos(latitude)};
            }
        }
        return points;
    }();
    return rings;
}

}  // namespace

void Occlusion::Begin(const Mat4& worldToClip) {
    toClip = worldToClip;
    if (!empty || depths.empty()) depths.assign(std::size_t(kColumns) * kRows, kNothing);
    if (anyPartial) partial.assign(depths.size(), {-1, kNothing});
    empty = true;
    anyPartial = false;
    shapes.clear();
    outlines.clear();
}

std::optional<Vec3> Occlusion::Project(Vec3 point) const {
    const Vec4 clip = Placed(toClip, point);
    if (!(clip.w > kNearest)) return std::nullopt;
    const Vec2 cell = (Vec2(clip) / clip.w * 0.5f + 0.5f) * Vec2(kColumns, kRows);
    return Vec3(cell, clip.w);
}

void Occlusion::AddSolid(std::span<const Vec3> points) {
    projected.clear();
    corners.clear();
    for (const Vec3& point : points) {
        const std::optional<Vec3> cell = Project(point);
        if (!cell) return;
        projected.push_back(*cell);
        corners.emplace_back(*cell);
    }
    // A solid whose bounds hold no whole cell is spared its hull.
    if (!HoldWholeCell(corners)) return;

    ConvexHull(corners, hull);
    if (hull.size() < 3) return;
    slack.resize(hull.size());
    for (std::size_t i = 0; i < hull.size(); ++i)
        slack[i] = kOnOutline * length(hull[Next(i, hull.size())] - hull[i]);
    // Seen from the eye, the front of a convex solid lies deepest on its outline: perspective keeps the
    // solid convex in screen position and inverse depth, where its front is a dome over the outline. So the
    // solid surely fills its outline no deeper than the deepest point on it, not its farthest point behind.
    float farthest = 0;
    for (const Vec3& cell : projected) {
        if (OnOutline(hull, slack, Vec2(cell))) farthest = std::max(farthest, cell.z);
    }

    Fill([farthest](int, int) { return farthest; });
}

template <class DepthAt>
void Occlusion::Fill(const DepthAt& depthAt) {
    Vec2 low(kNothing), high(-kNothing);
    for (const Vec2 corner : hull) {
        low = glm::min(low, corner);
        high = glm::max(high, corner);
    }
    const auto shape = int(shapes.size());
    shapes.push_back({outlines.size(), hull.size()});
    outlines.insert(outlines.end(), hull.begin(), hull.end());
    // Only cells whose four corners all lie within the hull are filled by it alone; as the hull is convex,
    // those of a row lie between where its lower and its upper edge cross the hull, on both. Those that it
    // covers in part may be filled by it and another shape together.
    const int bottom = std::max(int(std::floor(low.y)), 0), top = std::min(int(std::ceil(high.y)), kRows);
    std::optional<Vec2> below = bottom < top ? Across(hull, float(bottom)) : std::nullopt;
    for (int row = bottom; row < top; ++row) {
        const std::optional<Vec2> above = Across(hull, float(row + 1));
        const std::optional<Vec2> reach = Reach(hull, below, above, row);
        if (!reach) {
            below = above;
            continue;
        }
        int left = 0, right = 0;
        if (below && above) {
            left = std::max(int(std::ceil(std::max(below->x, above->x))), 0);
            right = std::min(int(std::floor(std::min(below->y, above->y))), kColumns);
        }
        const int first = std::max(int(std::floor(reach->x)), 0);
        const int last = std::min(int(std::ceil(reach->y)), kColumns);
        for (int column = first; column < last; ++column) {
            const std::size_t cell = std::size_t(row) * kColumns + std::size_t(column);
            if (column >= left && column < right) {
                depths[cell] = std::min(depths[cell], depthAt(column, row));
                empty = false;
            } else {
                Partly(cell, column, row, shape, depthAt(column, row));
            }
        }
        below = above;
    }
}

void Occlusion::Partly(std::size_t cell, int column, int row, int shape, float depth) {
    if (partial.empty()) partial.assign(depths.size(), {-1, kNothing});
    anyPartial = true;
    Partial& before = partial[cell];
    if (before.shape < 0) {
        before = {shape, depth};
        return;
    }
    const float joint = std::max(depth, before.depth);
    if (before.shape == shape || !(joint < depths[cell])) return;
    if (CoverTogether(before.shape, shape, column, row)) {
        depths[cell] = joint;
        empty = false;
    }
}

namespace {

/// What of a convex polygon lies on the left of the line from `a` to `b`, or on its right.
void Cut(const std::vector<Vec2>& polygon, Vec2 a, Vec2 b, bool leftSide, std::vector<Vec2>& kept) {
    kept.clear();
    for (std::size_t i = 0; i < polygon.size(); ++i) {
        const Vec2 p = polygon[i], q = polygon[Next(i, polygon.size())];
        const float sideP = Cross(a, b, p) * (leftSide ? 1.0f : -1.0f);
        const float sideQ = Cross(a, b, q) * (leftSide ? 1.0f : -1.0f);
        if (sideP >= 0) kept.push_back(p);
        if ((sideP < 0) != (sideQ < 0)) kept.push_back(p + (q - p) * (sideP / (sideP - sideQ)));
    }
}

}  // namespace

bool Occlusion::CoverTogether(int first, int second, int column, int row) {
    const auto outline = [&](int shape) {
        return std::span(outlines).subspan(shapes[std::size_t(shape)].first,
                                           shapes[std::size_t(shape)].count);
    };
    const std::span<const Vec2> a = outline(first), b = outline(second);
    const auto withinB = [&](Vec2 point) {
        for (std::size_t i = 0; i < b.size(); ++i) {
            const Vec2 from = b[i], to = b[Next(i, b.size())];
            if (Cross(from, to, point) < -kOnOutline * length(to - from)) return false;
        }
        return true;
    };
    // The cell less the first shape, piece by piece, must lie within the second.
    const Vec2 corner{float(column), float(row)};
    rest.assign({corner, corner + Vec2(1, 0), corner + Vec2(1, 1), corner + Vec2(0, 1)});
    // A corner that lies outside both leaves the cell open, which is the quickest to see.
    const auto withinA = [&](Vec2 point) {
        for (std::size_t i = 0; i < a.size(); ++i) {
            if (Cross(a[i], a[Next(i, a.size())], point) < 0) return false;
        }
        return true;
    };
    if (!std::ranges::all_of(rest, [&](Vec2 point) { return withinA(point) || withinB(point); }))
        return false;
    for (std::size_t i = 0; i < a.size() && rest.size() >= 3; ++i) {
        const Vec2 from = a[i], to = a[Next(i, a.size())];
        Cut(rest, from, to, false, piece);
        if (piece.size() >= 3 && !std::ranges::all_of(piece, withinB)) return false;
        Cut(rest, from, to, true, piece);
        std::swap(rest, piece);
    }
    return true;
}

void Occlusion::AddFace(std::span<const Vec3, 4> corners) {
    // The face is cut where it crosses the near plane, so that a wall that runs past the eye still hides
    // what lies behind the part of it in view.
    std::array<Vec4, 4> clip;
    for (std::size_t i = 0; i < clip.size(); ++i) clip[i] = Placed(toClip, corners[i]);
    std::array<Vec4, 5> kept;
    std::size_t count = 0;
    for (std::size_t i = 0; i < clip.size(); ++i) {
        const Vec4 a = clip[i], b = clip[Next(i, clip.size())];
        const bool aIn = a.w > kNearest, bIn = b.w > kNearest;
        if (aIn) kept[count++] = a;
        if (aIn != bIn) kept[count++] = a + (b - a) * ((kNearest - a.w) / (b.w - a.w));
    }
    if (count < 3) return;

    // Over the screen, one over the depth of a flat face changes evenly, so it is a plane in cells; where
    // the face is seen edge on, it hides nothing.
    outline.clear();
    std::array<Vec3, 5> projected{};
    for (std::size_t i = 0; i < count; ++i) {
        const Vec2 cell = (Vec2(kept[i]) / kept[i].w * 0.5f + 0.5f) * Vec2(kColumns, kRows);
        projected[i] = Vec3(cell, 1 / kept[i].w);
        outline.push_back(cell);
    }
    std::size_t widest = 1;
    float widestArea = 0;
    for (std::size_t i = 1; i + 1 < count; ++i) {
        const float area = std::abs(Cross(outline[0], outline[i], outline[i + 1]));
        if (area > widestArea) widest = i, widestArea = area;
    }
    if (widestArea < 1e-3f) return;
    const Vec3 normal = cross(projected[widest] - projected[0], projected[widest + 1] - projected[0]);
    if (std::abs(normal.z) < 1e-9f) return;
    // inverse depth = slope.x * x + slope.y * y + offset, in cells.
    const Vec2 slope = -Vec2(normal) / normal.z;
    const float offset = projected[0].z - dot(slope, Vec2(projected[0]));

    if (!HoldWholeCell(outline)) return;
    ConvexHull(outline, hull);
    if (hull.size() < 3) return;
    // A cell lies as deep as the face is at its deepest corner there, as the inverse depth is least at a
    // corner; a little deeper still, for rounding.
    Fill([&](int column, int row) {
        const float x = float(column), y = float(row);
        const float least =
            std::min(slope.x * x, slope.x * (x + 1)) + std::min(slope.y * y, slope.y * (y + 1)) + offset;
        return least > 0 ? 1.0001f / least : kNothing;
    });
}

bool Occlusion::Hides(const Bounds& box, const Mat4& toWorld) const {
    if (empty || box.IsEmpty()) return false;
    // Most of what is tested shows, which its middle often tells at once: where that is in sight, the cell
    // that it falls into lies within the box's outline, and the box's nearest point is no deeper than it.
    const Vec4 middle = Placed(toClip, Vec3(Placed(toWorld, box.Center())));
    if (middle.w > kNearest && std::abs(middle.x) < middle.w && std::abs(middle.y) < middle.w) {
        const Vec2 cell = (Vec2(middle) / middle.w * 0.5f + 0.5f) * Vec2(kColumns, kRows);
        const auto column = std::min(int(cell.x), kColumns - 1), row = std::min(int(cell.y), kRows - 1);
        if (depths[std::size_t(row) * kColumns + std::size_t(column)] >= middle.w) return false;
    }
    // Only what of the box lies within the view can show: each face is cut to the view's sides and its near
    // plane, so that a box that reaches out past them, or round the eye, is judged by its part in sight.
    std::array<Vec4, 8> clip;
    for (int i = 0; i < 8; ++i) {
        const Vec3 corner(i & 1 ? box.max.x : box.min.x, i & 2 ? box.max.y : box.min.y,
                          i & 4 ? box.max.z : box.min.z);
        clip[std::size_t(i)] = Placed(toClip, Vec3(Placed(toWorld, corner)));
    }
    // Where the box reaches across the near plane within the view, it is as near as anything can be.
    if (ReachesNearPlaneInSight(clip)) return false;
    // The corners of each face in turn round it, by the bits of their index: x, y and z at the most.
    static constexpr std::array<std::array<int, 4>, 6> kFaces{
        {{0, 2, 6, 4}, {1, 3, 7, 5}, {0, 1, 5, 4}, {2, 3, 7, 6}, {0, 1, 3, 2}, {4, 5, 7, 6}}};
    // How far inside each of the view's bounds a point in clip space lies.
    const auto inside = [](const Vec4& point, int bound) {
        switch (bound) {
            case 0: return point.w - kNearest;
            case 1: return point.w + point.x;
            case 2: return point.w - point.x;
            case 3: return point.w + point.y;
            default: return point.w - point.y;
        }
    };
    boxCorners.clear();
    float nearest = kNothing;
    for (const std::array<int, 4>& face : kFaces) {
        std::array<Vec4, 12> polygon, cut;
        std::size_t count = 0;
        for (const int corner : face) polygon[count++] = clip[std::size_t(corner)];
        for (int bound = 0; bound < 5 && count > 0; ++bound) {
            std::size_t kept = 0;
            for (std::size_t i = 0; i < count; ++i) {
                const Vec4 &a = polygon[i], &b = polygon[Next(i, count)];
                const float sideA = inside(a, bound), sideB = inside(b, bound);
                if (sideA >= 0) cut[kept++] = a;
                if ((sideA < 0) != (sideB < 0)) cut[kept++] = a + (b - a) * (sideA / (sideA - sideB));
            }
            polygon = cut;
            count = kept;
        }
        for (std::size_t i = 0; i < count; ++i) {
            const Vec4& point = polygon[i];
            boxCorners.push_back((Vec2(point) / point.w * 0.5f + 0.5f) * Vec2(kColumns, kRows));
            nearest = std::min(nearest, point.w);
        }
    }
    if (boxCorners.empty()) return false;
    ConvexHull(boxCorners, boxOutline);
    if (boxOutline.size() < 3) return false;
    Vec2 low(kNothing), high(-kNothing);
    for (const Vec2 corner : boxOutline) {
        low = glm::min(low, corner);
        high = glm::max(high, corner);
    }
    // Every cell that the box's outline on the screen reaches into must be filled nearer than the box's
    // nearest point.
    const int bottom = std::max(int(std::floor(low.y)), 0), top = std::min(int(std::ceil(high.y)), kRows);
    if (bottom >= top || high.x <= 0 || low.x >= float(kColumns)) return false;
    std::optional<Vec2> below = Across(boxOutline, float(bottom));
    for (int row = bottom; row < top; ++row) {
        const std::optional<Vec2> above = Across(boxOutline, float(row + 1));
        const std::optional<Vec2> reach = Reach(boxOutline, below, above, row);
        below = above;
        if (!reach) continue;
        const int left = std::max(int(std::floor(reach->x)), 0);
        const int right = std::min(int(std::ceil(reach->y)), kColumns);
        for (int column = left; column < right; ++column) {
            if (depths[std::size_t(row) * kColumns + std::size_t(column)] >= nearest) return false;
        }
    }
    return true;
}

bool Occlusion::ReachesNearPlaneInSight(const std::array<Vec4, 8>& clip) const {
    // The box's section through the near plane: where its edges cross it.
    nearSection.clear();
    for (std::size_t i = 0; i < clip.size(); ++i) {
        for (const std::size_t bit : {1u, 2u, 4u}) {
            if (i & bit) continue;
            const Vec4 &a = clip[i], &b = clip[i | bit];
            const float sideA = a.w - kNearest, sideB = b.w - kNearest;
            if (sideA == 0) nearSection.emplace_back(a);
            if ((sideA < 0) != (sideB < 0)) nearSection.emplace_back(a + (b - a) * (sideA / (sideA - sideB)));
        }
    }
    if (nearSection.empty()) return false;
    // In sight there is where it meets the square of the view's sides, which lie as far out as the plane
    // is from the eye.
    ConvexHull(nearSection, sectionOutline);
    if (sectionOutline.size() < 3) sectionOutline = nearSection;
    for (const Vec2 point : sectionOutline) {
        if (std::abs(point.x) <= kNearest && std::abs(point.y) <= kNearest) return true;
    }
    if (sectionOutline.size() < 3) return false;
    // Otherwise the square's corners within the section, or an edge of the section across the square.
    const auto within = [&](Vec2 point) {
        for (std::size_t i = 0; i < sectionOutline.size(); ++i) {
            if (Cross(sectionOutline[i], sectionOutline[Next(i, sectionOutline.size())], point) < 0)
                return false;
        }
        return true;
    };
    for (const Vec2 corner : {Vec2(-1, -1), Vec2(1, -1), Vec2(1, 1), Vec2(-1, 1)}) {
        if (within(corner * kNearest)) return true;
    }
    for (std::size_t i = 0; i < sectionOutline.size(); ++i) {
        Vec2 from = sectionOutline[i], to = sectionOutline[Next(i, sectionOutline.size())];
        // The edge cut to the square's slab across, then tested against its slab up.
        float enter = 0, leave = 1;
        const Vec2 along = to - from;
        for (int axis = 0; axis < 2; ++axis) {
            if (along[axis] == 0) {
                if (std::abs(from[axis]) > kNearest) enter = 2;
                continue;
            }
            float t0 = (-kNearest - from[axis]) / along[axis], t1 = (kNearest - from[axis]) / along[axis];
            if (t0 > t1) std::swap(t0, t1);
            enter = std::max(enter, t0);
            leave = std::min(leave, t1);
        }
        if (enter <= leave) return true;
    }
    return false;
}

std::array<Vec3, 16> PillarPoints(const Bounds& box, const Mat4& toWorld) {
    const Vec3 center = box.Center(), half = box.Extents();
    std::array<Vec3, 16> points;
    for (int i = 0; i < 8; ++i) {
        const Vec3 around(Eighths()[i].x * half.x, 0, Eighths()[i].y * half.z);
        points[i * 2] = Placed(toWorld, center + around - Vec3(0, half.y, 0));
        points[i * 2 + 1] = Placed(toWorld, center + around + Vec3(0, half.y, 0));
    }
    return points;
}

std::array<Vec3, 26> BallPoints(const Bounds& box, const Mat4& toWorld) {
    const Vec3 center = box.Center(), half = box.Extents();
    std::array<Vec3, 26> points;
    points[0] = Placed(toWorld, center - Vec3(0, half.y, 0));
    points[1] = Placed(toWorld, center + Vec3(0, half.y, 0));
    for (int i = 0; i < 24; ++i) points[2 + i] = Placed(toWorld, center + Rings()[i] * half);
    return points;
}

}  // namespace hm
