#include "platform/geometry/Shape.h"

#include <algorithm>
#include <numeric>
#include <ranges>

namespace hm {
namespace {

using Index = std::uint32_t;

/// Half a step is added so that four sides make a square that lines up with the axes.
Vec2 AroundCircle(int step, int sides) {
    const float angle = 2 * kPi * (float(step) + 0.5f) / float(sides);
    return {std::cos(angle), std::sin(angle)};
}

Shape Scaled(Shape shape, Vec3 scale) {
    for (Vec3& point : shape.points) point *= scale;
    return shape;
}

/// Positive when a, b, c turn anticlockwise.
float Turn(Vec2 a, Vec2 b, Vec2 c) {
    return (b.x - a.x) * (c.y - a.y) - (b.y - a.y) * (c.x - a.x);
}

/// Cuts an anticlockwise outline into triangles, one outward corner at a time.
std::vector<std::array<Index, 3>> Triangulate(std::span<const Vec2> outline) {
    std::vector<Index> left(outline.size());
    std::iota(left.begin(), left.end(), 0);
    std::vector<std::array<Index, 3>> triangles;
    for (std::size_t at = 0, refused = 0; left.size() >= 3 && refused < left.size(); at %= left.size()) {
        const Index a = left[(at + left.size() - 1) % left.size()], b = left[at],
                    c = left[(at + 1) % left.size()];
        const auto inside = [&](Index i) {
            return i != a && i != b && i != c && Turn(outline[a], outline[b], outline[i]) >= 0 &&
                   Turn(outline[b], outline[c], outline[i]) >= 0 &&
                   Turn(outline[c], outline[a], outline[i]) >= 0;
        };
        if (Turn(outline[a], outline[b], outline[c]) > 0 && std::ranges::none_of(left, inside)) {
            triangles.push_back({a, b, c});
            left.erase(left.begin() + std::ptrdiff_t(at));
            refused = 0;
        } else {
            ++at;
            ++refused;
        }
    }
    return triangles;
}

/// The sorted, distinct places at which a wall is cut.
std::vector<float> Cuts(std::vector<float> edges, float low, float high) {
    constexpr float kSamePlace = 1e-4f;
    edges.insert(edges.end(), {low, high});
    for (float& edge : edges) edge = clamp(edge, low, high);
    std::ranges::sort(edges);
    edges.erase(std::unique(edges.begin(), edges.end(), [](float a, float b) { return b - a < kSamePlace; }),
                edges.end());
    return edges;
}

}  // namespace

void Shape::AddFace(Index a, Index b, Index c, Index d) {
    const std::array<Index, 4> given{a, b, c, d};
    Face face{};
    for (std::size_t i = 0; i < given.size(); ++i) {
        if (given[i] != given[(i + 1) % given.size()]) face.corners[face.count++] = given[i];
    }
    if (face.count >= 3) faces.push_back(face);
}

Bounds Shape::Extent() const {
    Bounds extent;
    for (const Vec3& point : points) extent.Add(point);
    return extent;
}

Vec3 FaceNormal(const Shape::Face& face, std::span<const Vec3> points) {
    const auto& corner = face.corners;
    return cross(points[corner[2]] - points[corner[0]],
                 points[corner[face.count == 4 ? 3 : 0]] - points[corner[1]]);
}

namespace shapes {

Shape Box(Vec3 size, Vec2 taper) {
    Shape box;
    for (const float y : {-1.0f, 1.0f}) {
        for (Vec2 corner : {Vec2(-1, -1), Vec2(1, -1), Vec2(1, 1), Vec2(-1, 1)}) {
            if (y > 0) corner *= taper;
            box.points.push_back(Vec3(corner.x, y, corner.y) * size * 0.5f);
        }
    }
    box.AddFace(0, 1, 2, 3);
    box.AddFace(7, 6, 5, 4);
    for (Index i = 0; i < 4; ++i) box.AddFace(i, i + 4, (i + 1) % 4 + 4, (i + 1) % 4);
    return box;
}

Shape Sphere(Vec3 size, int sides, int rings) {
    std::vector<Vec2> profile{{0, -1}};
    for (int ring = 1; ring < rings; ++ring) {
        const float angle = kPi * float(ring) / float(rings);
        profile.emplace_back(std::sin(angle), -std::cos(angle));
    }
    profile.emplace_back(0, 1);
    return Scaled(Lathe(profile, sides), size * 0.5f);
}

Shape Cylinder(Vec3 size, int sides, float taper) {
    const std::array<Vec2, 4> profile{{{0, -1}, {1, -1}, {taper, 1}, {0, 1}}};
    return Scaled(Lathe(std::span(profile).first(taper > 0 ? 4 : 3), sides), size * 0.5f);
}

Shape Panel(Vec2 size) {
    Shape panel{{{-1, -1, 0}, {-1, 1, 0}, {1, 1, 0}, {1, -1, 0}}};
    panel.AddFace(0, 1, 2, 3);
    return Scaled(panel, Vec3(size * 0.5f, 1));
}

Shape Disc(Vec2 size, int sides) {
    Shape disc{{Vec3(0)}};
    for (int side = 0; side < sides; ++side) {
        const Vec2 rim = AroundCircle(side, sides) * size * 0.5f;
        disc.points.emplace_back(rim.x, 0, rim.y);
        disc.AddFace(0, (side + 1) % sides + 1, side + 1);
    }
    return disc;
}

Shape Prism(std::span<const Vec2> given, float depth) {
    std::vector<Vec2> outline(given.begin(), given.end());
    const auto count = Index(outline.size());
    float area = 0;
    for (Index i = 0; i < count; ++i) area += Turn(Vec2(0), outline[i], outline[(i + 1) % count]);
    if (area < 0) std::ranges::reverse(outline);

    Shape prism;
    for (const float z : {-depth / 2, depth / 2}) {
        for (const Vec2& point : outline) prism.points.emplace_back(point, z);
    }
    for (const auto& [a, b, c] : Triangulate(outline)) {
        prism.AddFace(a, c, b);
        prism.AddFace(a + count, b + count, c + count);
    }
    for (Index i = 0; i < count; ++i) prism.AddFace(i, (i + 1) % count, (i + 1) % count + count, i + count);
    return prism;
}

Shape Lathe(std::span<const Vec2> profile, int sides) {
    // An end that closes on the axis at the height of the ring next to it is flat: it is filled as the ring's
    // own polygon, which takes two triangles fewer than a fan about a point on the axis and looks the same.
    const auto flatEnd = [&](std::size_t row, std::size_t ring) {
        return profile[row].x <= 0 && profile[ring].x > 0 && profile[row].y == profile[ring].y;
    };
    const std::size_t last = profile.size() - 1;
    const bool flatStart = profile.size() >= 2 && flatEnd(0, 1),
               flatFinish = profile.size() >= 2 && flatEnd(last, last - 1);

    Shape lathe;
    // The polygon in quads (and a triangle where its sides are odd), each turned as the fan's were: the
    // bottom faces down, the top up. Its faces come where the fan's did, and take as many shades.
    const auto fill = [&](Index ring, bool up) {
        const std::size_t firstFace = lathe.faces.size();
        for (int side = 1; side + 1 < sides; side += 2) {
            const Index b = ring + Index(side), c = ring + Index(side + 1),
                        d = ring + Index(std::min(side + 2, sides - 1));
            d == c ? (up ? lathe.AddFace(ring, c, b, b) : lathe.AddFace(ring, b, c, c))
                   : (up ? lathe.AddFace(ring, d, c, b) : lathe.AddFace(ring, b, c, d));
        }
        lathe.faces.back().dealt = sides - int(lathe.faces.size() - firstFace) + 1;
    };
    if (flatStart) fill(0, false);
    Index previous = 0;
    for (std::size_t row = 0; row < profile.size(); ++row) {
        const auto first = Index(lathe.points.size());
        const Vec2 at = profile[row];
        if ((row == 0 && flatStart) || (row == last && flatFinish)) continue;
        for (int side = 0; side < (at.x > 0 ? sides : 1); ++side) {
            const Vec2 rim = AroundCircle(side, sides) * at.x;
            lathe.points.emplace_back(rim.x, at.y, rim.y);
        }
        const bool joined = row > 0 && !(row == 1 && flatStart);
        for (int side = 0; joined && side < sides; ++side) {
            const auto low = [&](int i) { return previous + (profile[row - 1].x > 0 ? i % sides : 0); };
            const auto high = [&](int i) { return first + (at.x > 0 ? i % sides : 0); };
            lathe.AddFace(low(side), high(side), high(side + 1), low(side + 1));
        }
        previous = first;
    }
    if (flatFinish) fill(Index(lathe.points.size()) - Index(sides), true);
    return lathe;
}

Shape Tube(std::span<const Vec3> path, Vec2 radius, int sides) {
    // A lathe's faces are right for any pipe; its points are bent onto the path ring by ring. Its profile
    // climbs a step a ring, so that an end of some radius is flat, and so only the rim of its ring, while
    // one of no radius is a point.
    const std::size_t last = path.size() - 1;
    const auto ringRadius = [&](std::size_t i) { return mix(radius.x, radius.y, float(i) / float(last)); };
    std::vector<Vec2> profile;
    if (ringRadius(0) > 0) profile.emplace_back(0, 0);
    for (std::size_t i = 0; i <= last; ++i) profile.emplace_back(ringRadius(i) > 0 ? 1 : 0, float(i));
    if (ringRadius(last) > 0) profile.emplace_back(0, float(last));
    Shape tube = Lathe(profile, sides);
    tube.points.clear();
    Vec3 across{0};
    for (std::size_t i = 0; i <= last; ++i) {
        const Vec3 along = Direction(Direction(path[i] - path[i == 0 ? 0 : i - 1]) +
                                     Direction(path[std::min(i + 1, last)] - path[i]));
        across = Direction(across - along * dot(across, along));
        if (across == Vec3(0)) across = Direction(cross(along, std::abs(along.z) < 0.9f ? kForward : kRight));
        if (ringRadius(i) <= 0) {
            tube.points.push_back(path[i]);
            continue;
        }
        for (int side = 0; side < sides; ++side) {
            const Vec2 rim = AroundCircle(side, sides) * ringRadius(i);
            tube.points.push_back(path[i] + across * rim.x + cross(across, along) * rim.y);
        }
    }
    return tube;
}

/// A wall's grid: where it is cut across and up, and which of the cells between the cuts are solid.
struct WallGrid {
    WallGrid(Vec3 size, std::span<const Opening> openings) : openings(openings) {
        for (const Opening& opening : openings) {
            xs.insert(xs.end(), {opening.center - opening.width / 2, opening.center + opening.width / 2});
            ys.insert(ys.end(), {opening.bottom, opening.bottom + opening.height});
        }
        xs = Cuts(xs, -size.x / 2, size.x / 2);
        ys = Cuts(ys, 0, size.y);
        columns = int(xs.size()) - 1;
        rows = int(ys.size()) - 1;
    }

    bool Filled(int column, int row) const {
        if (column < 0 || row < 0 || column >= columns || row >= rows) return false;
        const Vec2 middle = Vec2(xs[column] + xs[column + 1], ys[row] + ys[row + 1]) * 0.5f;
        return std::ranges::none_of(openings, [&](const Opening& opening) {
            return std::abs(middle.x - opening.center) < opening.width / 2 && middle.y > opening.bottom &&
                   middle.y < opening.bottom + opening.height;
        });
    }

    std::span<const Opening> openings;
    std::vector<float> xs, ys;
    int columns = 0, rows = 0;
};

Shape Wall(Vec3 size, std::span<const Opening> openings) {
    const WallGrid grid(size, openings);
    const std::vector<float>&xs = grid.xs, &ys = grid.ys;
    const int columns = grid.columns, rows = grid.rows;
    const auto filled = [&](int column, int row) { return grid.Filled(column, row); };

    Shape wall;
    for (const float y : ys) {
        for (const float x : xs)
            wall.points.insert(wall.points.end(), {{x, y, -size.z / 2}, {x, y, size.z / 2}});
    }
    for (int row = 0; row < rows; ++row) {
        for (int column = 0; column < columns; ++column) {
            if (!filled(column, row)) continue;
            // The front corners, clockwise from the bottom left; each one's twin at the back follows it.
            const auto point = [&](int x, int y) {
                return Index((row + y) * (columns + 1) + column + x) * 2;
            };
            const std::array front{point(0, 0), point(0, 1), point(1, 1), point(1, 0)};
            const std::array bare{!filled(column - 1, row), !filled(column, row + 1),
                                  !filled(column + 1, row), !filled(column, row - 1)};
            wall.AddFace(front[0], front[1], front[2], front[3]);
            wall.AddFace(front[3] + 1, front[2] + 1, front[1] + 1, front[0] + 1);
            for (std::size_t side = 0; side < 4; ++side) {
                const Index from = front[side], to = front[(side + 1) % 4];
                if (bare[side]) wall.AddFace(from, from + 1, to + 1, to);
            }
        }
    }
    return wall;
}

std::vector<Vec4> WallPanes(Vec3 size, std::span<const Opening> openings) {
    const WallGrid grid(size, openings);
    std::vector<bool> taken(std::size_t(std::max(grid.columns, 0) * std::max(grid.rows, 0)), false);
    const auto free = [&](int column, int row) {
        return grid.Filled(column, row) && !taken[std::size_t(row * grid.columns + column)];
    };
    // From the bottom left, each pane runs as far right as the wall is solid, then up as far as every cell
    // across it is.
    std::vector<Vec4> panes;
    for (int row = 0; row < grid.rows; ++row) {
        for (int column = 0; column < grid.columns; ++column) {
            if (!free(column, row)) continue;
            int right = column + 1;
            while (free(right, row)) ++right;
            int top = row + 1;
            while (top < grid.rows && std::ranges::all_of(std::views::iota(column, right),
                                                          [&](int across) { return free(across, top); }))
                ++top;
            for (int up = row; up < top; ++up) {
                for (int across = column; across < right; ++across)
                    taken[std::size_t(up * grid.columns + across)] = true;
            }
            panes.emplace_back(grid.xs[column], grid.ys[row], grid.xs[right], grid.ys[top]);
        }
    }
    return panes;
}

}  // namespace shapes
}  // namespace hm
