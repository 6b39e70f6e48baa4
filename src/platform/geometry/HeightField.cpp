/*
 * Computes ground from noise and a list of areas, and builds a grid of faces from it. `Sample`
 * gives the exact height at a point, which `ToShape` takes only at the grid's corners. `HeightAt`
 * blends those same corner samples, so that things stand on the flat faces and not on the curve
 * between them. Both rely on `Cells` and `Corner` for one common grid.
 */
#include "platform/geometry/HeightField.h"

#include <algorithm>

#include "platform/geometry/Dice.h"

namespace hm {

float HeightField::Area::Share(Vec2 place) const {
    if (path.empty()) return 0;
    float nearest = length(glm::max(glm::abs(place - path[0]) - halfSize, 0.0f));
    for (std::size_t i = 1; i < path.size(); ++i) {
        const Vec2 leg = path[i] - path[i - 1];
        // The lower bound on the divisor keeps two equal points in a row from dividing by zero.
        const float along = Clamp01(dot(place - path[i - 1], leg) / std::max(dot(leg, leg), 1e-6f));
        nearest = std::min(nearest, distance(place, path[i - 1] + leg * along));
    }
    // With a radius of 2 and a blend of 3 the share is 1 up to 2 metres away, 0.5 at 3.5 and 0
    // from 5 on.
    return 1 - smoothstep(0.0f, std::max(blend, 1e-3f), nearest - radius);
}

glm::ivec2 HeightField::Cells() const {
    // The cell size is a wish: a size of 10 with cells of 3 gives 3 cells, which `Corner`
    // stretches to 3.33 each.
    return glm::max(glm::ivec2(glm::round(size / cell)), 1);
}

Vec2 HeightField::Corner(glm::ivec2 index) const {
    return (Vec2(index) / Vec2(Cells()) - 0.5f) * size;
}

float HeightField::Sample(Vec2 place) const {
    const Dice dice(0);
    float height = bumps * mix(dice.Noise(place / bumpWidth), dice.Noise(place * 2.7f / bumpWidth), 0.3f);
    for (const Area& area : areas) {
        if (area.height) height = mix(height, *area.height, area.Share(place));
    }
    return height;
}

float HeightField::HeightAt(Vec2 place) const {
    const Vec2 grid = clamp(place / size + 0.5f, 0.0f, 1.0f) * Vec2(Cells());
    // A place on the far edge belongs to the last cell, with `within` at 1, as there is no cell
    // beyond it. Places outside were clamped to the edge above.
    const glm::ivec2 low = glm::min(glm::ivec2(grid), Cells() - 1);
    const Vec2 within = grid - Vec2(low);
    const auto at = [&](int x, int z) { return Sample(Corner(low + glm::ivec2(x, z))); };
    // A cell is split along its diagonal from (0, 0) to (1, 1).
    const float most = std::max(within.x, within.y), least = std::min(within.x, within.y);
    // The three weights add up to 1: at (0.75, 0.25) they are 0.25, 0.5 and 0.25. The split has to
    // match the faces of `ToShape`.
    return at(0, 0) * (1 - most) + (within.x > within.y ? at(1, 0) : at(0, 1)) * (most - least) +
           at(1, 1) * least;
}

Shape HeightField::ToShape() const {
    const glm::ivec2 cells = Cells();
    Shape ground;
    for (int z = 0; z <= cells.y; ++z) {
        for (int x = 0; x <= cells.x; ++x) {
            const Vec2 place = Corner({x, z});
            ground.points.emplace_back(place.x, Sample(place), place.y);
            // Multiplied by alpha, so that the part's own colour can later be laid under it.
            Color paint = kClear;
            for (const Area& area : areas) {
                if (area.color)
                    paint = Mix(paint, area.color->WithAlpha(1), area.Share(place) * area.color->a);
            }
            ground.colors.push_back(paint);

            // The last column and row add points but start no cell.
            if (x == cells.x || z == cells.y) continue;
            const Vec2 middle = (place + Corner({x + 1, z + 1})) * 0.5f;
            if (std::ranges::any_of(areas,
                                    [&](const Area& area) { return area.hole && area.Share(middle) >= 1; })) {
                // Only the face is left out. Its points stay, since the index sum below counts on
                // full rows: with 5 cells across, cell (2, 1) starts at 1 * 6 + 2 = 8 and its next
                // row at 14.
                continue;
            }
            const int first = z * (cells.x + 1) + x, nextRow = first + cells.x + 1;
            ground.AddFace(first, nextRow, nextRow + 1, first + 1);
        }
    }
    return ground;
}

}  // namespace hm
