/*
 * Measures and places equal cells row by row. Both passes take their column count from ColumnsAt,
 * so the measured size matches the arranged one for the same width.
 */
#include "platform/widgets/Grid.h"

#include "platform/scene/Type.h"

namespace hm {

void Grid::Describe(Type<Grid>& type) {
    type.Field("cell", &Grid::cell, Positive)
        .Field("spacing", &Grid::spacing, NotNegative)
        .Field("padding", &Grid::padding)
        .Field("columns", &Grid::columns, Positive)
        .Field("align", &Grid::align);
}
HM_COMPONENT(Grid);

Vec2 Grid::ContentSize(float width) {
    int count = 0;
    ForEachLaidOutChild(Object(), [&](Widget&) { ++count; });
    const int perRow = ColumnsAt(width);
    // Rounds the rows up: 5 children at 3 per row make (5 + 2) / 3 = 2 rows.
    const Vec2 cells(std::min(count, perRow), (count + perRow - 1) / perRow);
    return glm::max(cells * (cell + spacing) - spacing, 0.0f) + padding.Total();
}

bool Grid::ArrangeChildren(const Placement& placement) {
    const float width = placement.rect.Size().x;
    const Vec2 topLeft = placement.rect.Aligned(ContentSize(width), align).Inside(padding).At({0, 1});
    const int perRow = ColumnsAt(width);
    int index = 0;
    ForEachLaidOutChild(Object(), [&](Widget& child) {
        const Vec2 corner =
            topLeft + Vec2(index % perRow, -(index / perRow)) * (cell + spacing) - Vec2(0, cell.y);
        child.PlaceAt(placement, {corner, corner + cell});
        ++index;
    });
    return true;
}

// The last column needs no gap after it, hence the added spacing: without padding, a width of 320
// fits (320 + 10) / (100 + 10) = 3 cells. Callers divide by the result, so it is at least 1.
int Grid::ColumnsAt(float width) const {
    return std::max(columns.value_or(int((width - padding.Total().x + spacing.x) / (cell.x + spacing.x))), 1);
}

}  // namespace hm
