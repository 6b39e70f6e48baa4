#pragma once

#include "platform/widgets/WidgetPart.h"

namespace hm {

/// Lays its active children out in a column or a row. Children without a size in that direction share the
/// room that the others leave.
class Stack final : public WidgetPart {
public:
    enum class Direction { Down, Right };

    static void Describe(Type<Stack>& type);

    Vec2 ContentSize(float width) override;
    bool ArrangeChildren(const Placement& placement) override;

private:
    int Axis() const { return direction == Direction::Right ? 0 : 1; }
    /// What each child is offered when the stack has `room` inside its padding.
    Vec2 Offer(Vec2 room) const;
    Vec2 TotalSize(Vec2 offer) const;

    Direction direction = Direction::Down;
    float spacing = 0;
    Insets padding;
    Anchor align;
};

}  // namespace hm
