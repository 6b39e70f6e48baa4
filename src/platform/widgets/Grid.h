#pragma once

#include "platform/widgets/WidgetPart.h"

namespace hm {

/// Lays its active children out in cells of one size, row by row from the top.
class Grid final : public WidgetPart {
public:
    static void Describe(Type<Grid>& type);

    Vec2 ContentSize(float width) override;
    bool ArrangeChildren(const Placement& placement) override;

private:
    int ColumnsAt(float width) const;

    Vec2 cell{132};
    Vec2 spacing{0};
    Insets padding;
    std::optional<int> columns;  ///< As many as fit unless given.
    Anchor align{{0.5f, 1}};
};

}  // namespace hm
