/*
 * Measures a widget's children and sets them one after another along one axis. Offer settles the
 * room for each child and TotalSize adds up what they take of it. ArrangeChildren walks them in
 * the same order with the same offer, so sizes and positions agree.
 */
#include "platform/widgets/Stack.h"

#include "platform/scene/Type.h"

namespace hm {

void Stack::Describe(Type<Stack>& type) {
    type.Field("direction", &Stack::direction)
        .Field("spacing", &Stack::spacing)
        .Field("padding", &Stack::padding)
        .Field("align", &Stack::align);
}
HM_COMPONENT(Stack);

Vec2 Stack::ContentSize(float width) {
    return TotalSize(Offer({width - padding.Total().x, 0})) + padding.Total();
}

bool Stack::ArrangeChildren(const Placement& placement) {
    const Rect room = placement.rect.Inside(padding);
    const Vec2 offer = Offer(room.Size());
    Rect rest = room.Aligned(TotalSize(offer), align);
    ForEachLaidOutChild(Object(), [&](Widget& child) {
        const Vec2 size = child.Measure(offer);
        if (direction == Direction::Right) {
            child.PlaceAt(placement, rest.Aligned(size, {{0, align.share.y}}));
            rest.min.x += size.x + spacing;
        } else {
            child.PlaceAt(placement, rest.Aligned(size, {{align.share.x, 1}}));
            // With y up, a column starts at the top edge and uses up the rest downwards.
            rest.max.y -= size.y + spacing;
        }
    });
    return true;
}

Vec2 Stack::Offer(Vec2 room) const {
    const int axis = Axis();
    int sharers = 0;
    ForEachLaidOutChild(Object(), [&](Widget& child) { sharers += child.Stretches(axis); });
    Vec2 offer = room;
    offer[axis] = 0;
    // Offered zero, stretching children add only their gaps to the total. In 300 units, with
    // spacing 10, a child of 50 and two stretching ones, each gets (300 - 70) / 2 = 115.
    if (sharers > 0) offer[axis] = (room[axis] - TotalSize(offer)[axis]) / float(sharers);
    return offer;
}

Vec2 Stack::TotalSize(Vec2 offer) const {
    const int axis = Axis();
    Vec2 total(0);
    float gap = 0;
    ForEachLaidOutChild(Object(), [&](Widget& child) {
        const Vec2 size = child.Measure(offer);
        // The first child adds no gap, so three children have two.
        total[axis] += std::exchange(gap, spacing) + size[axis];
        total[1 - axis] = std::max(total[1 - axis], size[1 - axis]);
    });
    return total;
}

}  // namespace hm
